#pragma once
// What the start-up sequence needs from the user interface: the options
// dialog, the batch overwrite question and somewhere to report a conversion.
// The dialog front end uses Qt; the batch one only the terminal.

#include <string>
#include <vector>

#include "app/UiTexts.h"
#include "context/ConversionObserver.h"
#include "context/ConversionSettings.h"

namespace quorlan::app {

enum class DialogOutcome { Accepted, Cancelled, Unavailable };

class IStartupFrontEnd {
 public:
  virtual ~IStartupFrontEnd() = default;
  /// Shows the options dialog filled from `settings`; on OK its values are
  /// copied back. Unavailable when no dialog can be shown at all.
  virtual DialogOutcome RunOptionsDialog(context::ConversionSettings& settings) = 0;
  /// After Unavailable: why, in German, for the line above the usage text.
  virtual std::string WhyNoDialog() const { return uitext::kNoDisplay; }
  /// Batch runs only: may the existing `outputPath` be overwritten?
  virtual bool ConfirmOverwrite(const std::string& outputPath) = 0;
  /// Where the conversion reports; `dialogBranch` tells which start-up branch runs it.
  virtual context::IConversionObserver& Observer(bool dialogBranch) = 0;
  /// After every run started from the dialog: its warnings ("quorlan:
  /// Warnung: ..." lines, which standard error has as well; none for a clean
  /// run), shown to a person who may have no console to read them on.
  virtual void ShowRunWarnings(const std::vector<std::string>& lines) { (void)lines; }
};

}  // namespace quorlan::app
