/*
 * Gives tests scratch folders, byte-exact file access and a way from fixture text to APT text
 * inside the test process. ConvertFixture assembles the text and hands the bytes to ConvertBytes,
 * which writes them into a fresh TempDir, runs the conversion there and copies the result out
 * before the folder goes. Options pass through the program's own command-line parser. A file that
 * cannot be read or written throws, while a conversion's result comes back as a value in the
 * outcome.
 */
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "app/CommandLine.h"
#include "driver/RunConversion.h"
#include "inc/ByteFields.h"
#include "inc/IncReader.h"
#include "inc/RecordTypes.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace testsupport {

std::filesystem::path SourceDir() { return QUORLAN_SOURCE_DIR; }

TempDir::TempDir() {
  // The counter tells apart folders made by threads of one process, the random number those of
  // test processes running side by side.
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  for (;;) {
    path_ = std::filesystem::temp_directory_path() /
            ("quorlan-test-" + std::to_string(random()) + "-" + std::to_string(counter++));
    // False means that the name is already taken, so another is tried; other failures throw and so
    // end the loop.
    if (std::filesystem::create_directory(path_)) break;
  }
}

TempDir::~TempDir() {
  // With an error code a failed removal leaves the folder behind instead of throwing out of the
  // destructor, which would end the test program.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // A directory iterator promises no order, so tests could not compare the list unsorted.
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::stringstream content;
  // An empty file sets the fail bit on `content` here, but str() still answers an empty string.
  content << in.rdbuf();
  return content.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

context::ConversionSettings SettingsFromArgs(const std::string& args) {
  context::ConversionSettings settings;
  settings.columnWidth = 120;
  std::vector<std::string> words = incasm::SplitWords(args);
  // "abc" with its marks has 5 characters and becomes substr(1, 3). The size test keeps a lone
  // mark from counting as both the opening and the closing one.
  for (std::string& word : words)
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"') word = word.substr(1, word.size() - 2);
  app::CQuorlanCommandLineInfo(settings).ParseCommandLine(words);
  return settings;
}

ConversionOutcome ConvertBytes(const std::vector<std::uint8_t>& inc, const std::string& args,
                               const inc::ReadWindows& windows) {
  TempDir dir;
  context::ConversionSettings settings = SettingsFromArgs(args);
  // Set after the parse, so paths named in `args` give way to those in the temporary folder.
  settings.inputPath = (dir / "input.inc").string();
  settings.outputPath = (dir / "output.apt").string();
  WriteFile(settings.inputPath, inc);
  context::CollectingObserver observer;
  ConversionOutcome outcome;
  outcome.result = driver::RunConversion(settings, observer, windows);
  outcome.messages = observer.messages;
  // Without this test ReadFile would throw for a conversion that made no file; `apt` stays empty
  // then.
  if (std::filesystem::exists(settings.outputPath)) outcome.apt = ReadFile(settings.outputPath);
  return outcome;
}

ConversionOutcome ConvertFixture(const std::string& incasm, const std::string& args, const inc::ReadWindows& windows) {
  return ConvertBytes(incasm::Assemble(incasm), args, windows);
}

std::vector<std::uint8_t> ManyMoves(std::size_t count, int seed) {
  std::vector<std::uint8_t> bytes(inc::kHeaderBytes, 0);
  inc::PutLE(std::span(bytes), 0, inc::kHeaderMagic);
  inc::PutLE(std::span(bytes), 2, inc::kHeaderVersion);
  bytes.reserve(bytes.size() + count * 14);
  for (std::size_t i = 0; i < count; ++i) {
    bytes.push_back(inc::type::FeedPoint);
    bytes.push_back(6);
    // The first value runs from 0 to 499.5 and starts again after 1000 records, the third from 0
    // to -19 after 77. The seed fills the second, which sets files apart.
    const float values[3] = {static_cast<float>(i % 1000) * 0.5f, static_cast<float>(seed),
                             -static_cast<float>(i % 77) * 0.25f};
    const auto at = bytes.size();
    bytes.resize(at + sizeof values);
    std::memcpy(bytes.data() + at, values, sizeof values);
  }
  return bytes;
}

std::string CrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string Opening(const std::string& partno, const std::string& units) {
  return CrLf({"$$ ORVANTE INC to APT Translator $Revision: 184 $ ", "PARTNO/" + partno, "UNITS/" + units});
}

}  // namespace testsupport

}  // namespace quorlan
