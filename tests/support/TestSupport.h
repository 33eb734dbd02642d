#pragma once
// Helpers shared by the tests: temporary files, assembling fixtures,
// converting them in-process and reading the APT result.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "context/ConversionSettings.h"
#include "inc/ByteSource.h"

namespace quorlan {

namespace testsupport {

std::filesystem::path SourceDir();

/// A fresh folder below the system's temporary folder, removed at destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
/// The names of what `folder` holds (not below it), sorted.
std::vector<std::string> NamesIn(const std::filesystem::path& folder);

/// The system's reason for a file that does not exist, as a message that
/// passes it on reads: "No such file or directory" on Linux, the text of
/// ERROR_FILE_NOT_FOUND on Windows.
std::string MissingFileReason();

struct ProgramOutcome {
  int status = -1;  ///< the exit status; -1 when the program did not end by itself
  std::string output;
  std::string errors;
};

/// Runs `program` with `arguments` (UTF-8, each passed as it is) in `folder`
/// as a user would from a shell or console there, without a display:
/// standard input from the null device, standard output and error collected
/// (through stdout.txt and stderr.txt in `folder`, removed afterwards). On
/// Linux quorlan remembers its values in `folder`/config; on Windows in the
/// registry, which tests that run it share (see ForgetRememberedValues). A
/// program still running after a minute is ended.
ProgramOutcome RunInFolder(const std::filesystem::path& folder, const std::string& program,
                           const std::vector<std::string>& arguments);

/// Clears the values quorlan remembers in the registry on Windows; on Linux
/// each folder of RunInFolder has its own, and this does nothing.
void ForgetRememberedValues();

#ifdef _WIN32
/// `program` and `arguments` as one command line, quoted as CommandLineToArgvW
/// and the C runtime read it back.
std::wstring WindowsCommandLine(const std::string& program, const std::vector<std::string>& arguments);

/// Removes `path` and waits (at most five seconds) until its name is gone: a
/// program that has just ended may hold the file a moment longer (under
/// wine), and a file deleted while open keeps its name until it is closed.
void RemoveWhenReleased(const std::filesystem::path& path);
#endif

/// Settings as the command line would make them (remembered values not read;
/// the column width starts at 120 as after start-up).
context::ConversionSettings SettingsFromArgs(const std::string& args);

struct ConversionOutcome {
  int result = 0;
  std::string apt;       ///< the APT file's bytes
  std::string messages;  ///< every message shown, each ending in '\n'
};

/// Assembles `incasm` into a temporary INC file and converts it, reading it
/// through windows of the given sizes.
ConversionOutcome ConvertFixture(const std::string& incasm, const std::string& args = "",
                                 const inc::ReadWindows& windows = {});
ConversionOutcome ConvertBytes(const std::vector<std::uint8_t>& inc, const std::string& args = "",
                               const inc::ReadWindows& windows = {});

/// Windows just large enough for the longest record, so that nearly every
/// record of a file lies across a window's edge somewhere.
inline constexpr inc::ReadWindows kSmallestWindows{inc::kWindowBytesMin, inc::kWindowBytesMin};

/// A valid INC file of `count` feed moves, for runs that must take a while;
/// files with different `seed`s convert to different APT text.
std::vector<std::uint8_t> ManyMoves(std::size_t count, int seed = 0);

/// Joins lines with CR LF, each line ending in CR LF.
std::string CrLf(const std::vector<std::string>& lines);

/// The opening statements for a file without tool changes or texts.
std::string Opening(const std::string& partno = "0", const std::string& units = "INCH");

}  // namespace testsupport

}  // namespace quorlan
