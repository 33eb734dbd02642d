/*
 * Writes one-off program statements such as units, part number, thickness, events and the closing
 * END and FINI. Each call writes at once, so the order of calls is the order in the output.
 */
#include "writers/auxiliary/PartHeader.h"

#include "apt/Statement.h"

namespace quorlan::writers {

void WriteBanner(apt::IAptStreamOut& out) { out.Write(kBannerStatement); }

void WriteUnits(apt::IAptStreamOut& out, std::int32_t units) {
  out.Write(std::string("UNITS/").append(UnitsWord(units)));
}

void WriteProgramEnd(apt::IAptStreamOut& out) {
  out.Write("END");
  out.Write("FINI");
}

void WritePartNumber(apt::IAptStreamOut& out, const std::string& text, std::int32_t number) {
  apt::Statement s(apt::kWithoutReals);
  s << "PARTNO/";
  // The number stands in only for an empty text and is printed unsigned, so -1 becomes 4294967295.
  if (!text.empty())
    s << text;
  else
    s << static_cast<std::uint32_t>(number);
  out.WriteText(s);
}

void WriteThickness(apt::IAptStreamOut& out, int precision, float second, float third, double first) {
  // The parameter first comes last in the argument list but leads the statement.
  apt::Statement s(precision);
  s << "SET/THICK," << apt::TrimmedDouble{first} << ", " << apt::TrimmedFloat{second} << ", "
    << apt::TrimmedFloat{third};
  out.Write(s);
}

void WriteEvent(apt::IAptStreamOut& out, std::string_view name) {
  apt::Statement s(apt::kWithoutReals);
  s << "EVENT/" << name;
  out.Write(s);
}

}  // namespace quorlan::writers
