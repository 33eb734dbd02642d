#include "writers/tools/ToolInfoLines.h"

#include "apt/Statement.h"

void WriteToolNumbers(quorlan::AptStreamOut& out, std::int64_t libraryNumber, std::int64_t toolKind) {
  quorlan::Statement library;
  library << "PPRINT/ORVANTE TOOL LIBRARY NUMBER " << libraryNumber;
  out.Write(library.str(), true);
  quorlan::Statement kind;
  kind << "PPRINT/ORVANTE TOOL TYPE NUMBER " << toolKind;
  out.Write(kind.str(), true);
}

void WriteToolDescription(quorlan::AptStreamOut& out, std::string_view description) {
  out.Write("REMARK/TOOLDESC:" + UpperCased(description), true);
}

std::string UpperCased(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}
