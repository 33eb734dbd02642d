#pragma once
// The temporary files of output in progress, for the interrupt clean-up to
// remove. Used by ReplacedFile; each system keeps them in a form its
// interrupt handler may read (see RemoveTemporaryFiles in platform/Interrupt.h).

#include <string>

namespace quorlan::platform::detail {

/// Registers `path` (UTF-8); answers its slot, or -1 when every slot is taken
/// (the file then stays behind after an interrupt).
int RegisterTemporary(const std::string& path);
void UnregisterTemporary(int slot);

}  // namespace quorlan::platform::detail
