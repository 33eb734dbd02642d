#pragma once
// The dialog branch's view of a conversion: message boxes for errors and the
// progress window while the records are read.

#include <memory>

#include "context/ConversionObserver.h"

namespace quorlan::app {

class CProgressDlg;

class QtConversionObserver : public context::IConversionObserver {
 public:
  QtConversionObserver();
  ~QtConversionObserver() override;

  void ShowMessage(const std::string& text) override;
  void ProgressStarted(std::uint64_t length) override;
  void ProgressPosition(std::uint64_t position) override;
  void ProgressFinished() override;
  void LookingAhead(std::uint64_t position) override;
  void ManySteps(std::uint64_t recordOffset, std::uint64_t done, std::uint64_t total) override;

  /// The open progress window, null outside a conversion.
  CProgressDlg* progress() const { return progress_.get(); }

 private:
  std::unique_ptr<CProgressDlg> progress_;
  std::uint64_t length_ = 0;
};

}  // namespace quorlan::app
