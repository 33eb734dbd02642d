#pragma once
// Runs single record handlers over assembled records without a whole
// conversion, so a test can prepare loop state (a turning-cycle context, a
// tool change) that only other families' records would otherwise make.

#include <sstream>
#include <string>
#include <vector>

#include "context/ConversionObserver.h"
#include "driver/RecordDispatch.h"
#include "driver/Run.h"
#include "inc/RecordTypes.h"
#include "tests/support/TestSupport.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace testsupport {

class HandlerHarness {
 public:
  /// `records` is fixture text without a header.
  explicit HandlerHarness(const std::string& records, const std::string& args = "")
      : HandlerHarness(records, testsupport::SettingsFromArgs(args)) {}
  HandlerHarness(const std::string& records, context::ConversionSettings settings)
      : settings_(std::move(settings)),
        bytes_(incasm::Assemble(records)),
        out_(sink_, settings_.columnWidth),
        reader_(inc::Bytes(bytes_)),
        run_(settings_, state_, out_, reader_, observer_) {}

  driver::Run& run() { return run_; }
  context::SharedModalState& state() { return state_; }

  /// Reads one record header, frames its payload as the loop does and calls
  /// its handler. Answers false at the end of the records.
  bool Step() {
    const auto header = reader_.ReadRecordHeader();
    if (!header) return false;
    const inc::RecordTypeInfo& info = inc::RecordType(header->type);
    driver::IncRecord record{header->type, header->lengthBytes, {}};
    if (info.check == inc::PayloadCheck::Fixed)
      record.payload = reader_.ReadFixedPayload(header->lengthBytes, info.payloadBytes);
    if (info.check == inc::PayloadCheck::Checked) {
      const auto payload = reader_.ReadCheckedPayload(header->lengthBytes, info.payloadBytes);
      if (!payload) throw std::runtime_error("checked payload length");
      record.payload = *payload;
    }
    driver::RecordHandlers().Get(header->type)(run_, record);
    return true;
  }

  void StepAll() {
    while (Step()) {
    }
  }

  std::uint64_t Position() const { return reader_.Position(); }

  /// Everything written so far, CR LF line ends.
  std::string Output() {
    out_.Flush();
    return sink_.str();
  }

 private:
  context::ConversionSettings settings_;
  std::vector<std::uint8_t> bytes_;
  std::ostringstream sink_;
  context::SharedModalState state_;
  apt::AptStreamOut out_;
  inc::IncReader reader_;
  context::CollectingObserver observer_;
  driver::Run run_;
};

}  // namespace testsupport

}  // namespace quorlan
