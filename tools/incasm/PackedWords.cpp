#include "tools/incasm/PackedWords.h"

#include <string>

#include "inc/RecordTypes.h"
#include "tools/incasm/Assembler.h"

namespace quorlan::incasm {
namespace {

std::int64_t Part(const FormArgs& args, const char* key) { return args.Integer(key, 0); }

}  // namespace

std::int64_t PackedWord(std::uint8_t type, const FormArgs& args) {
  switch (type) {
    // inc::ShortToolFlags: bits 8 to 15 the library number, 4 to 7 the kind,
    // 1 to 3 the material, bit 0 the control point.
    case inc::type::MillToolShort:
    case inc::type::LatheToolShort:
      return (Part(args, "library") << 8) | (Part(args, "kind") << 4) | (Part(args, "material") << 1) |
             Part(args, "control");
    // inc::ShortChangeFlags: bits 2 to 5 the units code, bit 1 surface speed,
    // bit 0 per-revolution feeds.
    case inc::type::ToolChangeShort:
      return (Part(args, "units") << 2) | (Part(args, "surface") << 1) | Part(args, "perrev");
    default: throw AssembleError("no packed word in " + std::string(inc::RecordType(type).name));
  }
}

}  // namespace quorlan::incasm
