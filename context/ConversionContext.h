#pragma once
// What every statement writer may see: the settings and the shared modal
// state. Passed explicitly; nothing here is global.

#include "context/ConversionSettings.h"
#include "context/ModalState.h"
#include "context/StepProgress.h"

namespace quorlan::context {

struct ConversionContext {
  const ConversionSettings& settings;
  SharedModalState& state;
  IStepProgress* stepProgress = nullptr;  ///< hears of moves of very many steps, when set
};

}  // namespace quorlan::context
