// quorlan: converts one INC toolpath file into an APT-CL file.

#include <iostream>
#include <string>
#include <vector>

#include "app/BatchRun.h"
#include "app/QtRememberedValues.h"

namespace {

class TerminalObserver : public IConversionObserver {
 public:
  void ShowMessage(const std::string& text) override { std::cerr << text << std::endl; }
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  QtRememberedValues store;
  TerminalObserver observer;
  bool needsDialog = false;
  const int status = RunBatch(arguments, store, observer, needsDialog);
  if (needsDialog) std::cerr << UsageText();
  return status;
}
