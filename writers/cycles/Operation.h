#pragma once
// The Operation record: the operation type every later record reads, the
// OPERTN/ line (-OP), held back while operation text is deferred, and the
// turning-cycle context of turning and facing operations (-TC).

#include <cstdint>
#include <string>

#include "driver/ConversionContext.h"

/// Stores the operation type. @throw std::runtime_error "Operation type is
/// out of range." when it is above 61 taken as unsigned.
void SetOperationType(SharedModalState& state, std::uint32_t type);

/// "OPERTN/type,second,third": written now, or with `defer` kept as the
/// pending text (the line and a line feed), replacing what was held.
void WriteOperation(quorlan::AptStreamOut& out, std::int32_t type, bool defer, std::string& pendingText,
                    std::int32_t second, std::int32_t third);

/// Everything an Operation record with type `n` does.
void HandleOperation(RunState& run, std::int32_t n);
