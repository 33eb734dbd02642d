#include "writers/auxiliary/StockSetup.h"

#include <string>

#include "apt/Statement.h"
#include "context/ValueErrors.h"

namespace quorlan::writers {

namespace {

struct StockKind {
  const char* keyword;
  const char* pathKeyword;
};

// A part's STL path has no remark keyword of its own; it follows the stock
// and fixture pattern (statement word + "STL:") and is chunked the same way,
// so a part's file reaches the post-processor like the other two.
StockKind KindOf(std::int32_t kind) {
  switch (kind) {
    case 1: return {"SET/STOCK,", "REMARK/STOCKSTL:"};
    case 2: return {"SET/FIXTUR,", "REMARK/FIXTURSTL:"};
    case 3: return {"SET/PART,", "REMARK/PARTSTL:"};
    default: context::FailValue(kInvalidStockRecord);
  }
}

void AppendBox(apt::Statement& s, const StockSetupRecord& record) {
  s << "BOX";
  for (float value : record.values) s << ',' << apt::TrimmedFloat{value};
}

void AppendCylinder(apt::Statement& s, const StockSetupRecord& record) {
  s << "DIAMTR," << apt::TrimmedDouble{2.0 * static_cast<double>(record.radius)} << ",LENGTH,"
    << apt::TrimmedFloat{record.length} << ",ORIGIN," << apt::TrimmedFloat{record.values[0]} << ','
    << apt::TrimmedFloat{record.values[1]} << ',' << apt::TrimmedFloat{record.values[2]};
}

}  // namespace

void WriteStlPath(apt::IAptStreamOut& out, std::string_view keyword, std::string_view path) {
  while (path.size() >= kStlPathChunk) {
    out.WriteText(std::string(keyword) + std::string(path.substr(0, kStlPathChunk)) + "+");
    path.remove_prefix(kStlPathChunk);
  }
  out.Write(std::string(keyword) + std::string(path));
}

void WriteStockSetup(apt::IAptStreamOut& out, int precision, const StockSetupRecord& record) {
  const StockKind kind = KindOf(record.kind);
  apt::Statement s(precision);
  s << kind.keyword;
  switch (record.shape) {
    case 1: AppendBox(s, record); break;
    case 2: AppendCylinder(s, record); break;
    case 3: s << "STL"; break;
    default: break;
  }
  out.Write(s);
  if (record.shape == 3) WriteStlPath(out, kind.pathKeyword, record.fileName);
}

}  // namespace quorlan::writers
