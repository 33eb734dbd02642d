/*
 * Puts words to the coded numbers in a record, for the comments of the dump. ValueNames checks the
 * payload's length, switches on the record type and reads the codes through the layout. It hands
 * each code with its word to a Names object, which joins them with commas. Some words come from
 * the converter's own writers functions and some from the small lookups here. A type without a
 * case, or one whose codes have no word, gives an empty string.
 */
#include "tools/incdump/ValueNames.h"

#include <stdexcept>
#include <string_view>

#include "context/OperationTypes.h"
#include "inc/RecordTypes.h"
#include "writers/auxiliary/PartHeader.h"
#include "writers/cycles/HoleCycles.h"
#include "writers/tools/LatheTool.h"
#include "writers/tools/MachineControl.h"

namespace quorlan::incdump {
namespace {

class Names {
 public:
  void Add(std::string_view key, std::int64_t value, std::string_view name) {
    // An empty name drops the number too. OperationKind and the RotaryAxis case rely on this to
    // leave out codes that need no remark.
    if (name.empty()) return;
    // The separator goes in front of an entry, so the text neither starts nor ends with a comma.
    if (!text_.empty()) text_ += ", ";
    text_.append(key).append("=").append(std::to_string(value)).append(" ").append(name);
  }
  std::string text() const { return text_; }

 private:
  std::string text_;
};

// The converter takes the units from the code's lowest bit.
std::string_view Units(std::int32_t code) { return writers::UnitsWord(code & 1); }

std::string_view ToolKind(std::int64_t kind) {
  switch (static_cast<inc::ToolKind>(kind)) {
    case inc::ToolKind::Milling: return "milling";
    case inc::ToolKind::Drilling: return "drilling";
    case inc::ToolKind::Turning: return "turning";
    case inc::ToolKind::TurretTool: return "turret tool";
    case inc::ToolKind::Unloaded: return "not loaded";
  }
  // Reached by a kind that matches no enumerator above. A default label inside the switch would do
  // the same, but would hide a newly added enumerator from compiler warnings.
  return "milling (loaded as one)";
}

// Turns a code that OrientationName rejects into text, so one odd record does not stop the dump.
// Both handlers are needed, because invalid_argument is a logic_error and not a runtime_error.
// Other exceptions pass through.
std::string_view Orientation(std::int32_t code) {
  try {
    return writers::OrientationName(code);
  } catch (const std::invalid_argument&) {
  } catch (const std::runtime_error&) {
  }
  return "none: \"Invalid groove orientation\"";
}

// The first match wins, so the order of the tests decides the word when a type fits more than one.
std::string_view OperationKind(std::int32_t type) {
  if (type == context::operation::kIgnoresToolChanges) return "tool changes ignored";
  // The cast makes a negative type very large, -1 becoming 4294967295, so one comparison rejects
  // both ends of the range.
  if (static_cast<std::uint32_t>(type) > context::operation::kLastType) return "out of range";
  if (type == context::operation::kTurning) return "turning";
  if (type == context::operation::kFacing) return "facing";
  if (context::operation::IsHoleMaking(type)) return "hole making";
  if (context::operation::IsWire(type)) return "wire EDM";
  if (context::operation::HoldsTextBack(type)) return "holds operation text back";
  // A type within the range but without a special role gets no word, and Add then skips it.
  return {};
}

// The keyword may depend on the record form as well as the code, so the caller passes which of the
// two records it has.
std::string_view Cycle(std::uint16_t code, bool extended) {
  const std::string_view keyword = writers::CycleKeyword(code, extended);
  return keyword.empty() ? std::string_view("no cycle statement") : keyword;
}

std::string_view StockKind(std::int32_t kind) {
  switch (kind) {
    case 1: return "stock";
    case 2: return "fixture";
    case 3: return "part";
    default: return "none: not written";
  }
}

std::string_view StockShape(std::int32_t shape) {
  switch (shape) {
    case 1: return "box";
    case 2: return "cylinder";
    case 3: return "STL file";
    default: return "unknown";
  }
}

}  // namespace

std::string ValueNames(std::uint8_t type, inc::Bytes p) {
  namespace t = inc::type;
  // The cases below read at fixed offsets, so a payload of another length is turned away first. An
  // empty one would match a type whose payloadBytes is 0, hence the second test.
  if (p.size() != inc::RecordType(type).payloadBytes || p.empty()) return {};
  Names names;
  switch (type) {
    case t::ToolChange: {
      using C = inc::ToolChangeLayout;
      // The number shown is the whole code, but the word follows its lowest bit: 3 is shown as 3
      // with the word for 1.
      names.Add("units", C::unitsCode(p), Units(C::unitsCode(p)));
      // Only the lowest bit counts here too, so 2 reads as per minute and 3 as per revolution.
      names.Add("perrev", C::perRevolution(p), C::perRevolution(p) & 1 ? "per revolution" : "per minute");
      names.Add("coolant", C::coolantCode(p), writers::CoolantWords(C::coolantCode(p)));
      break;
    }
    case t::ToolChangeShort: {
      using S = inc::ToolChangeShortLayout;
      // The short record keeps units and feed mode inside its flags word. The comment names them
      // separately, although the record's own line shows just the one number.
      const inc::ShortChangeFlags flags{S::flagsWord(p)};
      names.Add("units", flags.unitsCode(), Units(flags.unitsIndex()));
      names.Add("perrev", flags.perRevolution(), flags.perRevolution() ? "per revolution" : "per minute");
      names.Add("coolant", S::coolantCode(p), writers::CoolantWords(S::coolantCode(p)));
      break;
    }
    case t::ToolDefinition:
    case t::SimpleToolDefinition:
      names.Add("kind", inc::MillToolLayout::toolKind(p), ToolKind(inc::MillToolLayout::toolKind(p)));
      break;
    case t::MillToolShort: {
      // The kind is unpacked from the flags, then named by the same lookup as for the long record.
      const inc::ShortToolFlags flags{inc::MillToolShortLayout::toolFlags(p)};
      names.Add("kind", flags.toolKind(), ToolKind(flags.toolKind()));
      break;
    }
    case t::LatheToolShort:  // every lathe tool counts as turning, whatever its kind says
      names.Add("orientation", inc::LatheToolShortLayout::orientation(p),
                Orientation(inc::LatheToolShortLayout::orientation(p)));
      break;
    case t::LatheToolDefinition:
      names.Add("orientation", inc::LatheToolLayout::orientation(p), Orientation(inc::LatheToolLayout::orientation(p)));
      break;
    case t::Operation:
      names.Add("type", inc::OperationLayout::operationType(p), OperationKind(inc::OperationLayout::operationType(p)));
      break;
    case t::CycleParameters:
    case t::CycleParametersExtended: {
      // Both cycle records are read through CycleParametersLayout, so the code must sit at the
      // same offset in each. The type still matters for choosing the keyword.
      const std::uint16_t code = inc::CycleParametersLayout::cycleCode(p);
      names.Add("code", code, Cycle(code, type == t::CycleParametersExtended));
      break;
    }
    case t::Delay: {
      const std::uint16_t unit = inc::DelayLayout::delayUnit(p);
      // Units other than 0 and 1 still get an entry, so 2 shows as "none: not written".
      names.Add("unit", unit, unit == 0 ? "seconds" : unit == 1 ? "revolutions" : "none: not written");
      break;
    }
    // The extended record is read through the plain layout as well, which relies on kind and shape
    // having the same offsets in both.
    case t::StockSetup:
    case t::StockSetupExtended:
      names.Add("kind", inc::StockSetupLayout::kind(p), StockKind(inc::StockSetupLayout::kind(p)));
      names.Add("shape", inc::StockSetupLayout::shape(p), StockShape(inc::StockSetupLayout::shape(p)));
      break;
    case t::RotaryAxis: {
      const std::int16_t kind = inc::RotaryAxisLayout::rotaryKind(p);
      // For other kinds the empty name makes Add leave out the entry, number included.
      names.Add("kind", kind, kind == inc::RotaryAxisLayout::kDerivesToolAxes ? "tool axes from the line" : "");
      break;
    }
    default: break;
  }
  return names.text();
}

}  // namespace quorlan::incdump
