/*
 * Writes the statements that open, label and close a program. The functions are independent and
 * keep no state, so the caller alone decides their order in the output.
 */
#include "writers/auxiliary/PartHeader.h"

#include "apt/Statement.h"

void WriteBanner(quorlan::IAptStreamOut& out) { out.Write(kBannerStatement); }

void WriteUnits(quorlan::IAptStreamOut& out, std::int32_t units) {
  out.Write(std::string("UNITS/").append(UnitsWord(units)));
}

void WriteProgramEnd(quorlan::IAptStreamOut& out) {
  out.Write("END");
  out.Write("FINI");
}

void WritePartNumber(quorlan::IAptStreamOut& out, const std::string& text, std::int32_t number) {
  quorlan::Statement s(quorlan::kWithoutReals);
  s << "PARTNO/";
  // Only an empty text falls back to the number; a text of blanks is still printed as it is.
  if (!text.empty())
    s << text;
  else
    s << static_cast<std::uint32_t>(number);
  out.WriteText(s);
}

// The parameter order differs from the printed order: `first` is passed last but printed first.
void WriteThickness(quorlan::IAptStreamOut& out, int precision, float second, float third, double first) {
  quorlan::Statement s(precision);
  s << "SET/THICK," << quorlan::TrimmedDouble{first} << ", " << quorlan::TrimmedFloat{second} << ", "
    << quorlan::TrimmedFloat{third};
  out.Write(s);
}

void WriteEvent(quorlan::IAptStreamOut& out, std::string_view name) {
  quorlan::Statement s(quorlan::kWithoutReals);
  s << "EVENT/" << name;
  out.Write(s);
}
