#include "app/LineMapFile.h"

#include <stdexcept>

#include "app/SwitchTable.h"
#include "app/UiTexts.h"
#include "apt/AptOutputFile.h"
#include "apt/OutputTarget.h"
#include "inc/RecordTypes.h"
#include "platform/Paths.h"

namespace quorlan::app {

namespace {

// Rows are written raw, never broken; the width only satisfies the stream.
constexpr int kAnyWidth = 120;

}  // namespace

std::string LineMapPath(const std::string& aptPath) { return aptPath + ".linemap"; }

std::string LineMapWarning(const std::string& aptPath, const std::string& why) {
  return uitext::NoLineMap(LineMapPath(aptPath), why);
}

LineMapWriter::LineMapWriter(context::IConversionObserver& inner, const context::ConversionSettings& settings)
    : inner_(inner), aptPath_(settings.outputPath), mapPath_(LineMapPath(settings.outputPath)) {
  // A device or a pipe named as the APT file is written directly; a map
  // beside it would land in /dev or wherever the pipe lives.
  if (platform::NamesSomethingOtherThanAFile(aptPath_)) {
    problem_ = uitext::AptOutputIsNoFile(aptPath_);
    return;
  }
  try {
    file_ = std::make_unique<apt::AptOutputFile>(mapPath_, kAnyWidth);
    file_->stream().WriteRaw(std::string(kLineMapHeader) + "\n" + kLineMapSwitches + "\t" +
                             SettingsAsSwitches(settings) + "\n");
  } catch (const std::exception&) {
    Drop(uitext::kLineMapNotMade);
  }
}

LineMapWriter::~LineMapWriter() = default;

void LineMapWriter::Drop(const std::string& why) {
  file_.reset();  // the temporary file goes, an earlier map stays
  if (problem_.empty()) problem_ = why;
}

void LineMapWriter::ShowMessage(const std::string& text) {
  // The run could not write the APT file: an earlier APT file stays, so its
  // earlier map must stay too.
  if (text.starts_with(apt::UnableToWrite(aptPath_, ""))) aptUnwritten_ = true;
  inner_.ShowMessage(text);
}

void LineMapWriter::LinesWritten(const context::RecordOrigin& origin, std::uint64_t firstLine, std::uint64_t count) {
  inner_.LinesWritten(origin, firstLine, count);
  if (!file_ || count == 0) return;
  const std::string_view name = inc::RecordType(origin.type).name;
  std::string row = std::to_string(firstLine) + '\t' + std::to_string(firstLine + count - 1) + '\t' +
                    std::to_string(origin.offset) + '\t' + std::to_string(origin.number) + '\t' +
                    std::to_string(origin.type) + '\t' + (name.empty() ? std::string("-") : std::string(name)) + '\n';
  try {
    file_->stream().WriteRaw(row);
  } catch (const std::exception& e) {
    // The map's own trouble must not end the conversion.
    Drop(e.what());
  }
}

void LineMapWriter::ConversionFinished(const context::ConversionSummary& summary) {
  reachedRecords_ = true;
  inner_.ConversionFinished(summary);
}

std::string LineMapWriter::Finish(bool converted) {
  if (!file_) return problem_;
  const bool aptWritten = converted || (reachedRecords_ && !aptUnwritten_);
  if (!aptWritten) {
    file_.reset();
    return {};
  }
  try {
    file_->Commit();
  } catch (const std::exception& e) {
    Drop(e.what());
  }
  file_.reset();
  return problem_;
}

}  // namespace quorlan::app
