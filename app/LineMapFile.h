#pragma once
// -LINEMAP: beside the APT file, "<APT path>.linemap" says which INC record
// wrote which APT lines, one row per record that wrote any:
//   first-line TAB last-line TAB byte-offset TAB record-number TAB type-code TAB type-name
// after a "#" line naming the columns and a "# switches" line with the
// switches of the run (so a reader knows, for example, whether the moves were
// written in world coordinates, -W). It is an observer around the run's
// own observer, so the APT bytes stay exactly as without it. The map goes
// through the same temporary-file-and-rename path as the APT file, and it is
// put in place only when the APT file holds this run's lines.

#include <cstdint>
#include <memory>
#include <string>

#include "context/ConversionObserver.h"
#include "context/ConversionSettings.h"

namespace quorlan::apt {
class AptOutputFile;
}

namespace quorlan::app {

/// "<APT path>.linemap".
std::string LineMapPath(const std::string& aptPath);

/// "quorlan: Warnung: keine Zeilenkarte "<map>": <why>".
std::string LineMapWarning(const std::string& aptPath, const std::string& why);

/// The map's first line.
inline constexpr const char* kLineMapHeader =
    "# first-line\tlast-line\tbyte-offset\trecord-number\ttype-code\ttype-name";
/// The second line: this, a tab and the run's switches (SettingsAsSwitches).
inline constexpr const char* kLineMapSwitches = "# switches";

class LineMapWriter final : public context::IConversionObserver {
 public:
  /// Everything goes on to `inner` as well. A map that cannot be started is
  /// no failure of the conversion: Finish says why it is missing.
  LineMapWriter(context::IConversionObserver& inner, const context::ConversionSettings& settings);
  ~LineMapWriter() override;
  LineMapWriter(const LineMapWriter&) = delete;
  LineMapWriter& operator=(const LineMapWriter&) = delete;

  void ShowMessage(const std::string& text) override;
  void ProgressStarted(std::uint64_t length) override { inner_.ProgressStarted(length); }
  void ProgressPosition(std::uint64_t position) override { inner_.ProgressPosition(position); }
  void LookingAhead(std::uint64_t position) override { inner_.LookingAhead(position); }
  void ManySteps(std::uint64_t recordOffset, std::uint64_t done, std::uint64_t total) override {
    inner_.ManySteps(recordOffset, done, total);
  }
  void LinesWritten(const context::RecordOrigin& origin, std::uint64_t firstLine, std::uint64_t count) override;
  void ProgressFinished() override { inner_.ProgressFinished(); }
  void ConversionFinished(const context::ConversionSummary& summary) override;

  /// After the run (`converted`: it answered 0). Puts the map in place when
  /// the APT file was written, also after a failure on the INC file, which
  /// leaves its lines so far under the APT name; otherwise an earlier map
  /// stays as it was. Answers why no map was written, or "" when none is owed.
  std::string Finish(bool converted);

 private:
  void Drop(const std::string& why);

  context::IConversionObserver& inner_;
  std::string aptPath_;
  std::string mapPath_;
  std::unique_ptr<apt::AptOutputFile> file_;
  std::string problem_;
  bool reachedRecords_ = false;
  bool aptUnwritten_ = false;
};

}  // namespace quorlan::app
