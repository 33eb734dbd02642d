#include "app/CProgressDlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <utility>

#include "app/AppIcon.h"
#include "app/UiTexts.h"

namespace quorlan::app {

CProgressDlg::CProgressDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("CProgressDlg");
  setWindowTitle(QString::fromUtf8(uitext::kProgressCaption));
  setWindowIcon(AppIcon());
  setModal(false);
  text_ = new QLabel(QString::fromUtf8(uitext::kProgressInitialText));
  text_->setObjectName("percentText");
  text_->setAlignment(Qt::AlignCenter);
  bar_ = new QProgressBar;
  bar_->setObjectName("progressBar");
  bar_->setRange(0, 100);
  bar_->setValue(0);
  bar_->setTextVisible(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(bar_);
  setMinimumWidth(380);
}

CProgressDlg::~CProgressDlg() {
  // The QPointer is null if the owner was destroyed first; an owner that Create did not disable is
  // left alone.
  if (ownerDisabled_ && owner_) owner_->setEnabled(true);
}

bool CProgressDlg::Create(QWidget* owner) {
  // An owner already disabled is not recorded, or the destructor would enable a widget that
  // something else had disabled.
  if (owner && owner->isEnabled()) {
    owner_ = owner;
    owner->setEnabled(false);
    ownerDisabled_ = true;
  }
  show();
  sinceEvents_.start();
  QCoreApplication::processEvents();
  return isVisible();
}

void CProgressDlg::SetRange(std::int64_t lower, std::int64_t upper) { percent_.SetRange(lower, upper); }

void CProgressDlg::ShowNote(const QString& note) {
  if (text_->text() != note) text_->setText(note);
  noteShown_ = true;
  if (!sinceEvents_.isValid() || sinceEvents_.elapsed() >= kEventIntervalMs) {
    QCoreApplication::processEvents();
    sinceEvents_.start();
  }
}

void CProgressDlg::SetPosition(std::int64_t position) {
  // With an unchanged percent, a note still on display counts as a change, so the percent text
  // comes back.
  const bool changed = percent_.Update(position) || std::exchange(noteShown_, false);
  if (changed) {
    text_->setText(QString::fromStdString(percent_.text()));
    bar_->setValue(percent_.percent());
    ++redrawCount_;
  }
  if (changed || !sinceEvents_.isValid() || sinceEvents_.elapsed() >= kEventIntervalMs) {
    QCoreApplication::processEvents();
    ++eventPassCount_;
    sinceEvents_.start();
  }
}

QString CProgressDlg::percentText() const { return text_->text(); }
int CProgressDlg::barValue() const { return bar_->value(); }

}  // namespace quorlan::app
