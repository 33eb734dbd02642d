#include "app/QtConversionObserver.h"

#include <QString>

#include "app/CProgressDlg.h"
#include "app/DialogPrompts.h"

QtConversionObserver::QtConversionObserver() = default;
QtConversionObserver::~QtConversionObserver() = default;

void QtConversionObserver::ShowMessage(const std::string& text) {
  ShowMessageBox(nullptr, QString::fromStdString(text));
}

void QtConversionObserver::ProgressStarted(std::uint64_t length) {
  progress_ = std::make_unique<CProgressDlg>();
  progress_->SetRange(0, static_cast<std::int64_t>(length));
  progress_->Create(nullptr);
}

void QtConversionObserver::ProgressPosition(std::uint64_t position) {
  if (progress_) progress_->SetPosition(static_cast<std::int64_t>(position));
}

void QtConversionObserver::ProgressFinished() { progress_.reset(); }
