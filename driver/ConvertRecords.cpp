#include "driver/ConvertRecords.h"

#include <exception>
#include <string>

#include "apt/Statement.h"
#include "base/Expects.h"
#include "context/ValueErrors.h"
#include "driver/FailureMessage.h"
#include "driver/RecordDispatch.h"
#include "inc/Framing.h"
#include "inc/IncErrors.h"
#include "inc/LookaheadScans.h"
#include "inc/RecordTypes.h"
#include "writers/auxiliary/PartHeader.h"

namespace quorlan::driver {

namespace {

/// Closes the progress window when the loop ends, also when an error passes,
/// and hands the run's counts to the observer.
class ProgressScope {
 public:
  explicit ProgressScope(Run& run) : run_(run) { run_.observer.ProgressStarted(run_.reader.Length()); }
  ~ProgressScope() {
    run_.observer.ProgressFinished();
    context::ConversionSummary& summary = run_.summary;
    summary.inputBytes = run_.reader.Length();
    summary.recordsRead = run_.reader.RecordsRead();
    summary.recordsByType = run_.reader.RecordsByType();
    summary.statements = run_.out.statementCount();
    run_.observer.ConversionFinished(summary);
  }
  ProgressScope(const ProgressScope&) = delete;
  ProgressScope& operator=(const ProgressScope&) = delete;

 private:
  Run& run_;
};

/// The banner, the part name and the units in force, found ahead.
void StartProgram(Run& run) {
  writers::WriteBanner(run.out);
  const inc::PartTextScan part = inc::ScanPartText(run.reader);
  if (part.units) run.state().units = *part.units;
  writers::WritePartNumber(run.out, part.text, part.number);
  writers::WriteUnits(run.out, run.state().units);
}

/// A record no handler reads: counted when the converter does not know its
/// type, and named in a comment line with -DEBUG.
void NoteSkippedRecord(Run& run, inc::RecordHeader header, bool unknown) {
  if (unknown) ++run.summary.unknownTypes[header.type];
  if (run.settings().debugData) {
    apt::Statement s(apt::kWithoutReals);
    s << "$$ Unrecognized INC record #" << static_cast<int>(header.type) << ", Size " << header.lengthBytes;
    run.out.Write(s);
  }
}

/// Frames the payload by the record table (inc/Framing.h), then calls the
/// family's handler. The framing depends on the table alone, never on whether
/// a handler is registered, so a record is always consumed the same way.
/// The header comes as its two values, in registers: it is read for every
/// record, and a header struct stored field by field and copied whole would
/// be read back wider than it was written.
void DispatchRecord(Run& run, std::uint8_t type, std::uint32_t lengthBytes, RecordHandler handler) {
  const inc::RecordHeader header{type, lengthBytes};
  const inc::PayloadCheck check = inc::RecordType(header.type).check;
  // Its handler frames the payload itself.
  if (check == inc::PayloadCheck::Variable && handler) return handler(run, {header.type, header.lengthBytes, {}});
  const inc::Framing frame = inc::FrameRecord(inc::FrameRole::Record, header.type, header.lengthBytes);
  const IncRecord record{header.type, header.lengthBytes, inc::TakePayload(run.reader, frame, header.lengthBytes)};
  // Records only the lookahead scans read are skipped like unknown ones.
  if (!IsDispatched(header.type)) return NoteSkippedRecord(run, header, check == inc::PayloadCheck::Unknown);
  // A dispatched type without a handler is a gap in the dispatch table (the
  // tests rule it out): skipped as unknown, never dropped unseen.
  if (!QUORLAN_EXPECTS(handler != nullptr)) return NoteSkippedRecord(run, header, true);
  handler(run, record);
}

/// Runs the loop's `body` and gives the failures that are the record's fault
/// the place of the record being handled ("Ort:" in the message): a framing
/// or length fault (inc::RecordError) and a value no statement can take
/// (context::InvalidValueError, which context::FailValue raises). Every other
/// failure (the APT file cannot be written, no temporary space, no memory) is
/// not the INC file's fault and passes on without a place.
template <typename Body>
void BlamingTheRecord(const inc::IncReader& reader, Body&& body) {
  try {
    body();
  } catch (inc::RecordError& e) {
    e.Locate(reader.LastRecord());
    throw;
  } catch (const context::InvalidValueError& e) {
    throw inc::RecordError(e.what(), reader.LastRecord());
  }
}

void ConvertAllRecords(Run& run) {
  const DispatchTable& handlers = RecordHandlers();
  inc::IncReader& reader = run.reader;
  BlamingTheRecord(reader, [&] {
    for (;;) {
      run.recordOffset = reader.Position();
      const std::optional<inc::RecordHeader> header = reader.ReadRecordHeader();
      if (!header) break;
      const std::uint8_t type = header->type;
      const std::uint32_t lengthBytes = header->lengthBytes;
      const context::RecordOrigin origin{run.recordOffset, reader.RecordsRead(), type};
      const std::uint64_t linesBefore = run.out.lineCount();
      const auto reportLines = [&] {
        if (run.out.lineCount() != linesBefore)
          run.observer.LinesWritten(origin, linesBefore + 1, run.out.lineCount() - linesBefore);
      };
      try {
        DispatchRecord(run, type, lengthBytes, handlers.Get(type));
      } catch (...) {
        reportLines();  // what a failing record wrote stays in the file
        throw;
      }
      reportLines();
      run.observer.ProgressPosition(reader.Position());
    }
  });
}

}  // namespace

int ConvertRecords(Run& run) {
  run.state().coordinateFrame = context::CoordinateFrame{};
  ProgressScope progress(run);
  run.reader.Scans().SetWalkProgress([&observer = run.observer](std::uint64_t p) { observer.LookingAhead(p); });
  try {
    if (!run.reader.CheckHeader()) throw inc::FormatError(run.reader.LastRecord());
    StartProgram(run);
    ConvertAllRecords(run);
  } catch (const inc::FormatError& e) {
    run.observer.ShowMessage(FailureMessage(e));
    return -1;
  }
  writers::WriteProgramEnd(run.out);
  return 0;
}

}  // namespace quorlan::driver
