#include "tools/incdump/LayoutFields.h"

#include <algorithm>
#include <array>
#include <vector>

#include "inc/RecordTypes.h"

namespace quorlan::incdump {
namespace {

using Fields = std::vector<inc::AnyField>;

/// A point or vector as its three components, so that a payload cut short
/// still shows the ones it holds.
Fields Components(const Fields& fields) {
  Fields split;
  for (const inc::AnyField& f : fields) {
    if (f.kind != inc::FieldKind::F32x3 && f.kind != inc::FieldKind::F64x3) {
      split.push_back(f);
      continue;
    }
    const bool single = f.kind == inc::FieldKind::F32x3;
    const std::size_t width = single ? 4 : 8;
    for (std::size_t i = 0; i < 3; ++i)
      split.push_back(
          {f.name, f.offset + i * width, single ? inc::FieldKind::F32 : inc::FieldKind::F64, width, f.word});
  }
  return split;
}

/// Sorted by offset, without the fields that start inside an earlier one.
Fields Ordered(Fields fields) {
  fields = Components(fields);
  std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
  Fields kept;
  for (const inc::AnyField& f : fields)
    if (kept.empty() || f.offset >= kept.back().offset + kept.back().width) kept.push_back(f);
  return kept;
}

std::array<Fields, 256> BuildTable() {
  std::array<Fields, 256> table;
  for (int code = 0; code < 256; ++code) {
    const std::span<const inc::AnyField> fields = inc::RecordType(static_cast<std::uint8_t>(code)).fields;
    table[code] = Ordered(Fields(fields.begin(), fields.end()));
  }
  return table;
}

}  // namespace

std::span<const inc::AnyField> LayoutFields(std::uint8_t type) {
  static const std::array<Fields, 256> table = BuildTable();
  return table[type];
}

}  // namespace quorlan::incdump
