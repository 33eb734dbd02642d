#include "writers/auxiliary/PartHeader.h"

#include "apt/Statement.h"

void WritePartNumber(quorlan::IAptStreamOut& out, const std::string& text, std::int32_t number) {
  quorlan::Statement s;
  s << "PARTNO/";
  if (!text.empty())
    s << text;
  else
    s << static_cast<std::uint32_t>(number);
  out.Append(s.str());
  out.EndStatement(true);
}

void WriteThickness(quorlan::IAptStreamOut& out, int precision, float second, float third, double first) {
  quorlan::Statement s(precision);
  s << "SET/THICK," << quorlan::TrimmedDouble{first} << ", " << quorlan::TrimmedFloat{second} << ", "
    << quorlan::TrimmedFloat{third};
  out.Append(s.str());
  out.EndStatement(false);
}

void WriteEvent(quorlan::IAptStreamOut& out, const ConversionSettings& settings, std::string_view name) {
  if (!settings.eventData) return;
  quorlan::Statement s;
  s << "EVENT/" << name;
  out.Append(s.str());
  out.EndStatement(false);
}
