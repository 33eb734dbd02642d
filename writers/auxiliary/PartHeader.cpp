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
