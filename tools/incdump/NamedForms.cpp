#include "tools/incdump/NamedForms.h"

#include "inc/RecordTypes.h"

namespace quorlan::incdump {

std::optional<std::string> NamedWriterTable::Line(std::uint8_t type, inc::Bytes payload) const {
  const Entry& entry = entries_[type];
  if (!entry.writer) return std::nullopt;
  const inc::RecordTypeInfo& info = inc::RecordType(type);
  if (!entry.anyLength && payload.size() != info.payloadBytes) return std::nullopt;
  return entry.writer(info.name, payload);
}

namespace {

/// The fields cover [0, kBytes) once each, all of them numbers.
constexpr bool NumbersCoverTheLayout(const inc::RecordTypeInfo& info) {
  if (info.payloadBytes == 0) return false;
  std::size_t next = 0;
  for (const inc::AnyField& field : info.fields) {
    if (field.kind == inc::FieldKind::Text || field.offset != next) return false;
    next = field.offset + field.width;
  }
  return next == info.payloadBytes;
}

constexpr std::array<bool, 256> BuildExactTypes() {
  std::array<bool, 256> exact{};
  for (int code = 0; code < 256; ++code)
    exact[static_cast<std::size_t>(code)] = NumbersCoverTheLayout(inc::RecordType(static_cast<std::uint8_t>(code)));
  return exact;
}

constexpr std::array<bool, 256> kExactTypes = BuildExactTypes();

}  // namespace

bool NamedWriterTable::WritesEveryByte(std::uint8_t type) const {
  return entries_[type].everyByte && kExactTypes[type];
}

const NamedWriterTable& NamedWriters() {
  static const NamedWriterTable table = [] {
    NamedWriterTable t;
    AddMotionWriters(t);
    AddToolWriters(t);
    AddCycleWriters(t);
    AddSetupWriters(t);
    return t;
  }();
  return table;
}

}  // namespace quorlan::incdump
