#include "tools/incdump/Dumper.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "inc/Framing.h"
#include "inc/IncReader.h"
#include "inc/RecordTypes.h"
#include "tools/incasm/Assembler.h"
#include "tools/incdump/GenericForm.h"
#include "tools/incdump/NamedForms.h"
#include "tools/incdump/ValueNames.h"
#include "tools/incdump/ValueText.h"

namespace quorlan::incdump {
namespace {

constexpr std::size_t kRawBytesPerLine = 16;
constexpr std::size_t kCommentColumn = 40;

/// True when the text assembles into exactly these bytes.
bool AssemblesTo(const std::string& statement, inc::Bytes bytes) {
  try {
    const std::vector<std::uint8_t> assembled = incasm::Assemble(statement);
    return std::equal(assembled.begin(), assembled.end(), bytes.begin(), bytes.end());
  } catch (const incasm::AssembleError&) {
    return false;
  }
}

std::string RawStatement(inc::Bytes bytes) {
  std::string line = "raw";
  for (std::uint8_t b : bytes) line += " " + HexDigits(inc::Bytes(&b, 1));
  return line;
}

bool AllZero(inc::Bytes bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

class DumpWriter {
 public:
  DumpWriter(const inc::ByteSource& source, std::ostream& out, const DumpOptions& options)
      : window_(source, options.windowBytes), out_(out), fromByte_(options.fromByte) {}

  DumpCounts Run() {
    const std::uint64_t size = window_.Size();
    if (fromByte_ > 0 && fromByte_ >= size)
      throw std::runtime_error("offset " + std::to_string(fromByte_) + " is beyond the end of the file (" +
                               std::to_string(size) + " bytes)");
    std::uint64_t position = Header();
    while (position < size) position = Record(position);
    End();
    counts_.converterStop = stop_;
    return counts_;
  }

 private:
  /// The lines of one unit (header, record or cut-off end) from `offset`
  /// to `end` are written only when the dump has reached the unit holding
  /// the first byte asked for.
  bool Shown(std::uint64_t offset, std::uint64_t end) {
    if (started_) return true;
    if (fromByte_ >= end) return false;
    started_ = true;
    counts_.startOffset = offset;
    if (offset > 0)
      out_ << "# from byte " << offset << ", the record that holds byte " << fromByte_
           << ": assembles into the file's bytes from there on\n";
    return true;
  }

  /// One line with its comment: the offset, for the first line of a record
  /// its number and type and what its choices mean ("record 3, type 199
  /// (units=1 MM)"), and the note.
  void Line(const std::string& statement, std::uint64_t offset, const std::string& note = {}) {
    // Assembled in one buffer and written at once: a stream insertion per
    // piece costs more than formatting the numbers.
    line_.assign(statement);
    if (statement.size() < kCommentColumn) line_.append(kCommentColumn - statement.size(), ' ');
    line_.append("  # @");
    char digits[24];
    line_.append(digits, std::to_chars(digits, digits + sizeof digits, offset).ptr);
    if (!label_.empty()) line_.append(" ").append(label_);
    if (!note.empty()) line_.append(label_.empty() ? " " : "; ").append(note);
    line_.push_back('\n');
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    label_.clear();
  }

  void RawLines(std::uint64_t offset, std::uint64_t end, const std::string& note) {
    for (std::uint64_t at = offset; at < end; at += kRawBytesPerLine) {
      const inc::Bytes bytes =
          window_.At(at, static_cast<std::size_t>(std::min<std::uint64_t>(kRawBytesPerLine, end - at)));
      Line(RawStatement(bytes), at, at == offset ? note : std::string());
      ++counts_.raw;
    }
  }

  /// The header line; bytes 4 to 93 follow as raw bytes unless all zero.
  /// Answers where the records start.
  std::uint64_t Header() {
    const inc::Bytes header = window_.At(0, inc::kHeaderBytes);
    const std::uint64_t end = header.size();
    const bool incHeader = end >= 4 && inc::I16(header, 0) == inc::kHeaderMagic;
    if (!incHeader) {
      counts_.notInc = true;
      if (Shown(0, std::max<std::uint64_t>(end, 1)))
        out_ << "# not an INC file: it does not start with the INC header's bytes E7 E6 2E 01\n";
    }
    if (end < inc::kHeaderBytes)
      StopAt(0, "message 104: the file is shorter than the 94-byte header");
    else if (!incHeader || inc::I16(header, 2) != inc::kHeaderVersion)
      StopAt(0, "message 104: the header's magic or version is wrong");
    if (end == 0 || !Shown(0, end)) return end;
    if (end < 4) {
      RawLines(0, end, "a file shorter than the header's magic and version");
      return end;
    }
    const bool restZero = AllZero(header.subspan(4));
    std::string line = "header";
    if (inc::I16(header, 0) != inc::kHeaderMagic) line += " magic=" + std::to_string(inc::I16(header, 0));
    if (inc::I16(header, 2) != inc::kHeaderVersion) line += " version=" + std::to_string(inc::I16(header, 2));
    if (!restZero)
      line += " size=4";
    else if (end != inc::kHeaderBytes)
      line += " size=" + std::to_string(end);
    Line(line, 0, end < inc::kHeaderBytes ? "cut off: " + std::to_string(end) + " of 94 header bytes" : "");
    if (!restZero) RawLines(4, end, "header bytes 4 to " + std::to_string(end - 1));
    return end;
  }

  /// One record as the converter frames it (inc/Framing.h); answers where
  /// the next begins. After the place where the converter stops, records are
  /// framed by the record table alone.
  std::uint64_t Record(std::uint64_t offset) {
    const std::uint64_t size = window_.Size();
    lastRecord_ = offset;
    const inc::Bytes head = window_.At(offset, 2);
    // Numbered as the converter numbers them in its messages ("Eintrag 3").
    label_ = "record " + std::to_string(++recordNumber_) + ", type " + std::to_string(head[0]);
    const inc::FrameRole role = stopped_ ? inc::FrameRole::Record : walk_.RoleOf(head[0]);
    if (head.size() < 2) {
      // A feed right after a tool change is taken even so, as a feed of 0.
      if (role != inc::FrameRole::FollowingFeed) StopAt(offset, "the file ends after a type byte");
      if (Shown(offset, size)) RawLines(offset, size, "cut off: a type byte without its length byte");
      return size;
    }
    const std::uint8_t type = head[0], lengthWords = head[1];
    const std::uint32_t declared = 2u * lengthWords;
    const inc::Framing frame = inc::FrameRecord(role, type, declared);
    const bool wrongLength = frame.wrongLength != inc::FrameFault::None && declared != frame.payloadBytes;
    if (wrongLength)
      StopAt(offset, FaultText(frame.wrongLength) + ": " + TypeWord(type) + " has " + std::to_string(declared) +
                         " payload bytes, " + RoleText(role) + " " + std::to_string(frame.payloadBytes));
    // Where the converter stops, the dump goes on with the length byte.
    const std::uint32_t payloadBytes = wrongLength ? declared : frame.payloadBytes;
    if (payloadBytes == 0 && inc::RecordType(type).check == inc::PayloadCheck::None) {
      if (Shown(offset, offset + 2)) NoPayloadRecord(offset, type, lengthWords);
      walk_.Took(role, type, {});
      return offset + 2;
    }
    const std::size_t recordBytes = 2 + payloadBytes;
    const inc::Bytes record = window_.At(offset, recordBytes);
    if (record.size() < recordBytes) {
      if (frame.cutOff != inc::FrameFault::None)
        StopAt(offset, FaultText(frame.cutOff) + ": the file ends inside " + TypeWord(type));
      if (Shown(offset, size))
        RawLines(offset, size,
                 "cut off: " + TypeWord(type) + " of " + std::to_string(recordBytes - 2) + " payload bytes has " +
                     std::to_string(record.size() - std::min<std::size_t>(record.size(), 2)));
      return size;
    }
    // Before the lines: writing raw lines reads the window again, and the
    // record's view into it would then show other bytes.
    walk_.Took(role, type, record.subspan(2));
    // A record the converter stops at is shown as what the table makes of it.
    if (Shown(offset, offset + recordBytes))
      PayloadRecord(offset, type, record, wrongLength ? inc::FrameRole::Record : role);
    return offset + recordBytes;
  }

  /// The file ends: a threading cycle that still waits for a point stops
  /// the converter, which names the last record it took.
  void End() {
    if (walk_.WaitsForPoint()) StopAt(lastRecord_, "message 104: the file ends before a point of the threading cycle");
  }

  static std::string FaultText(inc::FrameFault fault) {
    return fault == inc::FrameFault::InvalidRecord ? "\"Invalid INC record encountered\"" : "message 104";
  }

  static std::string RoleText(inc::FrameRole role) {
    switch (role) {
      case inc::FrameRole::ThreadFirstPoint:
      case inc::FrameRole::ThreadPoint: return "a point of the threading cycle needs";
      default: return "its layout has";
    }
  }

  /// Marks the first place where the converter stops, with why.
  void StopAt(std::uint64_t offset, const std::string& why) {
    if (stopped_) return;
    stopped_ = true;
    stop_ = Stop{offset, why};
    if (started_ || fromByte_ <= offset)
      out_ << "# the converter stops here, at byte " << offset << ": " << why << "\n";
  }

  /// A record the loop reads as its two bytes alone: a non-zero length
  /// byte does not frame a payload, the next record starts after it.
  void NoPayloadRecord(std::uint64_t offset, std::uint8_t type, std::uint8_t lengthWords) {
    const std::uint8_t bytes[2] = {type, lengthWords};
    const std::string_view event = inc::EventMarkerName(type);
    std::string named = event.empty() ? std::string(inc::RecordType(type).name) : std::string(event);
    const std::optional<std::uint8_t> length = lengthWords ? std::optional(lengthWords) : std::nullopt;
    if (length) named += " length=" + std::to_string(*length);
    const std::string note = length ? "length byte not read: no payload" : "";
    Emit(
        offset, bytes, named, false, [&] { return GenericStatement(type, {}, length); }, note);
  }

  void PayloadRecord(std::uint64_t offset, std::uint8_t type, inc::Bytes record, inc::FrameRole role) {
    const inc::Bytes payload = record.subspan(2);
    const bool point = role == inc::FrameRole::ThreadFirstPoint || role == inc::FrameRole::ThreadPoint;
    std::optional<std::string> named = NamedLine(type, payload);
    std::string note;
    const inc::RecordTypeInfo& info = inc::RecordType(type);
    if (point && type != inc::type::FeedPoint && type != inc::type::RapidPoint && type != inc::type::PlungePoint)
      note = "taken as a point of the threading cycle";
    else if (info.name.empty())
      note = "unknown type";
    else if (info.payloadBytes != 0 && payload.size() != info.payloadBytes)
      note = std::string(info.name) + ": " + std::to_string(payload.size()) + " payload bytes, its layout has " +
             std::to_string(info.payloadBytes);
    if (const std::string names = ValueNames(type, payload); !names.empty()) label_ += " (" + names + ")";
    // NamedLine answers only for payloads of the layout's length here.
    const bool exact = named && NamedLineHoldsEveryByte(type);
    Emit(
        offset, record, named, exact, [&] { return GenericStatement(type, payload, std::nullopt); }, note);
  }

  /// The plainest form that gives back the bytes: named, generic, raw. A
  /// named line is assembled again and compared unless it is exact by
  /// construction; the generic line is made only when it is needed.
  template <typename MakeGeneric>
  void Emit(std::uint64_t offset, inc::Bytes bytes, const std::optional<std::string>& named, bool exact,
            MakeGeneric makeGeneric, const std::string& note) {
    if (named) {
      if (exact || AssemblesTo(*named, bytes)) {
        ++counts_.named;
        return Line(*named, offset, note);
      }
      ++counts_.namedRefused;
    }
    const std::string generic = makeGeneric();
    if (AssemblesTo(generic, bytes)) {
      ++counts_.generic;
      return Line(generic, offset, note);
    }
    ++counts_.genericRefused;
    RawLines(offset, offset + bytes.size(), note);
  }

  inc::ByteWindow window_;
  std::ostream& out_;
  std::uint64_t fromByte_;
  bool started_ = false;
  DumpCounts counts_;
  inc::FramingWalk walk_;
  bool stopped_ = false;
  std::optional<Stop> stop_;
  std::uint64_t lastRecord_ = 0;  // where the record taken last starts
  std::uint64_t recordNumber_ = 0;
  std::string label_;  // the next line's record number and type
  std::string line_;   // the line being written, kept for its capacity
};

}  // namespace

DumpCounts Dump(const inc::ByteSource& source, std::ostream& out, const DumpOptions& options) {
  return DumpWriter(source, out, options).Run();
}

}  // namespace quorlan::incdump
