#include "tools/incdump/NamedForms.h"

#include "inc/RecordTypes.h"

namespace incdump {

std::optional<std::string> NamedWriterTable::Line(std::uint8_t type, inc::Bytes payload) const {
  const Entry& entry = entries_[type];
  if (!entry.writer) return std::nullopt;
  const inc::RecordTypeInfo& info = inc::RecordType(type);
  if (!entry.anyLength && payload.size() != info.payloadBytes) return std::nullopt;
  return entry.writer(info.name, payload);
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

}  // namespace incdump
