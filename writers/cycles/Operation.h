#pragma once
// The OPERTN/ line (-OP). The caller chooses where it goes: the file, or the
// held-back operation text.

#include <cstdint>

#include "apt/AptStreamOut.h"

namespace quorlan::writers {

/// "OPERTN/type,second,third".
void WriteOperation(apt::IAptStreamOut& out, std::int32_t type, std::int32_t second, std::int32_t third);

}  // namespace quorlan::writers
