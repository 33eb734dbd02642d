#pragma once
// Helpers for driving the real windows: answering modal dialogs from a timer
// and recording the dialog's questions.

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "app/DialogPrompts.h"

namespace quorlan {

/// While it lives, the next modal window of type W that opens is handed to
/// `act` (from the event loop the window's exec() runs), once.
template <typename W>
class ModalWatcher {
 public:
  explicit ModalWatcher(std::function<void(W*)> act) : act_(std::move(act)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
        timer_.stop();
        act_(window);
      }
    });
    timer_.start(10);
  }
  ModalWatcher(const ModalWatcher&) = delete;
  ModalWatcher& operator=(const ModalWatcher&) = delete;

 private:
  std::function<void(W*)> act_;
  QTimer timer_;
};

/// Records every question and answers from a script.
class RecordingPrompts : public app::IDialogPrompts {
 public:
  void ShowInvalidField(QWidget*, const QString& text, const QString& detail) override {
    refusals << text;
    details << detail;
  }
  bool AskYesNo(QWidget*, const QString& text) override {
    questions << text;
    return answerYes;
  }
  QString ChooseFile(QWidget*, app::FileKind kind) override {
    chooserKinds.push_back(kind);
    return chosenPath;
  }

  QStringList refusals;
  QStringList details;
  QStringList questions;
  std::vector<app::FileKind> chooserKinds;
  bool answerYes = false;
  QString chosenPath;
};

/// Offscreen unless the caller chose a platform.
void UseOffscreenPlatformByDefault();

}  // namespace quorlan
