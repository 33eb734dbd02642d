#pragma once
// The modeless progress window shown while a file is converted: a bar and a
// percentage text. Updating it is also when the user interface gets to
// handle its events during a conversion.

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <cstdint>

#include "app/ProgressPercent.h"

class QLabel;
class QProgressBar;

namespace quorlan::app {

class CProgressDlg : public QDialog {
  Q_OBJECT

 public:
  /// Waiting events are handled at least this often (and whenever the
  /// percent changes), not after every record: a file of millions of records
  /// would spend most of its time there.
  static constexpr int kEventIntervalMs = 50;

  explicit CProgressDlg(QWidget* parent = nullptr);
  ~CProgressDlg() override;

  /// Shows the window. An enabled `owner` is disabled until the window is
  /// destroyed. Answers whether the window is shown.
  bool Create(QWidget* owner = nullptr);
  /// The values that mean 0 % and 100 %; the bar itself always runs 0 to 100.
  void SetRange(std::int64_t lower, std::int64_t upper);
  /// Shows the percent of `position`; text and bar change only with the text.
  void SetPosition(std::int64_t position);
  /// Shows `note` in place of the percent until the percent changes (or the
  /// next position comes after it); the bar stays.
  void ShowNote(const QString& note);

  QString percentText() const;
  int barValue() const;
  /// How often the text (and bar) were changed since the window was made.
  int redrawCount() const { return redrawCount_; }
  /// How often waiting events were handled.
  int eventPassCount() const { return eventPassCount_; }

 protected:
  // The conversion cannot be cancelled; Escape and the close button do nothing.
  void reject() override {}

 private:
  QLabel* text_;
  bool noteShown_ = false;
  QProgressBar* bar_;
  ProgressPercent percent_;
  QPointer<QWidget> owner_;
  bool ownerDisabled_ = false;
  QElapsedTimer sinceEvents_;
  int redrawCount_ = 0;
  int eventPassCount_ = 0;
};

}  // namespace quorlan::app
