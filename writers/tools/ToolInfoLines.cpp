#include "writers/tools/ToolInfoLines.h"

#include "apt/Statement.h"

namespace quorlan::writers {

void WriteToolNumbers(apt::IAptStreamOut& out, std::int64_t libraryNumber, std::int64_t toolKind) {
  apt::Statement library(apt::kWithoutReals);
  library << "PPRINT/ORVANTE TOOL LIBRARY NUMBER " << libraryNumber;
  out.WriteText(library);
  apt::Statement kind(apt::kWithoutReals);
  kind << "PPRINT/ORVANTE TOOL TYPE NUMBER " << toolKind;
  out.WriteText(kind);
}

void WriteToolDescription(apt::IAptStreamOut& out, std::string_view description) {
  out.WriteText("REMARK/TOOLDESC:" + UpperCased(description));
}

std::string UpperCased(std::string_view text) {
  std::string upper(text);
  // Compares plain character ranges, so the result does not depend on the locale: "10mm Drill"
  // becomes "10MM DRILL".
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

}  // namespace quorlan::writers
