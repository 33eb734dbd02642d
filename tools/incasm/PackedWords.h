#pragma once
// The packed flag words of the short tool records, as their named forms
// build them when the word is not given whole: the one part of the named
// forms that is written by hand rather than taken from the layouts.
//
//   MillToolShort library=3 kind=1 material=2 control=0   (or flags=0x0314)
//   LatheToolShort library=5 kind=2                       (or flags=...)
//   ToolChangeShort units=1 surface=1 perrev=0            (or word=0x0006)

#include <cstdint>

#include "tools/incasm/Forms.h"

namespace quorlan::incasm {

/// The packed word of a record of `type` from the keys of its parts.
/// @throw AssembleError for a type without a packed word, or a part that is no integer.
std::int64_t PackedWord(std::uint8_t type, const FormArgs& args);

}  // namespace quorlan::incasm
