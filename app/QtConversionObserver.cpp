/*
 * Shows a conversion's reports in Qt windows. The progress window lives from ProgressStarted to
 * ProgressFinished, and positions and notes arriving outside that span are dropped. The length is
 * kept because look-ahead positions are turned into a percent here.
 */
#include "app/QtConversionObserver.h"

#include <QString>
#include <iostream>

#include "app/CProgressDlg.h"
#include "app/DialogPrompts.h"
#include "app/UiTexts.h"

namespace quorlan::app {

// Both are defined here, where CProgressDlg is complete: unique_ptr needs the full type to delete
// it.
QtConversionObserver::QtConversionObserver() = default;
QtConversionObserver::~QtConversionObserver() = default;

void QtConversionObserver::ShowMessage(const std::string& text) {
  ShowMessageBox(nullptr, QString::fromStdString(text));
}

void QtConversionObserver::ProgressStarted(std::uint64_t length) {
  length_ = length;
  progress_ = std::make_unique<CProgressDlg>();
  progress_->SetRange(0, static_cast<std::int64_t>(length));
  progress_->Create(nullptr);
}

void QtConversionObserver::ProgressPosition(std::uint64_t position) {
  if (progress_) progress_->SetPosition(static_cast<std::int64_t>(position));
}

void QtConversionObserver::ProgressFinished() { progress_.reset(); }

void QtConversionObserver::LookingAhead(std::uint64_t position) {
  if (!progress_) return;
  // Used for its arithmetic alone, so SetPosition is not called: 370 of 1000 bytes gives 37%.
  ProgressPercent percent;
  percent.SetRange(0, static_cast<std::int64_t>(length_));
  progress_->ShowNote(QString::fromStdString(
      uitext::LookingAheadNote(ProgressPercent::Text(percent.PercentOf(static_cast<std::int64_t>(position))))));
}

// Warnings go to standard error in the dialog branch too: a message box per
// move would stop the run.
void QtConversionObserver::ManySteps(std::uint64_t recordOffset, std::uint64_t done, std::uint64_t total) {
  // A report with nothing done yet marks the start, so later reports of the same move add no
  // warning.
  if (done == 0) std::cerr << uitext::ManyStepsWarning(recordOffset, total) << std::endl;
  if (progress_) progress_->ShowNote(QString::fromStdString(uitext::ManyStepsNote(done, total)));
}

}  // namespace quorlan::app
