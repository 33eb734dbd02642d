// Writes the seed corpora from the golden cases:
//   fuzz_make_seeds <source folder> <fuzz/corpus folder>
// For every tests/golden/cases/<family>/<case>/, the converter's seed is the
// assembled input.incasm with the case's args encoded in the header's free
// bytes (fuzz/SwitchHeader.h), and the assembler's seed is the text itself.
// Existing seeds are replaced; regression inputs are left alone. Each seed is
// then converted under the switches its header holds, and must give the
// case's expected.apt, so the encoding is known to carry the case's switches.
// The dumper's seeds are the converter's: headers with and without switches.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "context/ConversionObserver.h"
#include "driver/RunConversion.h"
#include "fuzz/SwitchHeader.h"
#include "tools/incasm/Assembler.h"

namespace quorlan::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kSeedBytesMax = 64 * 1024;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const void* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

/// The switches of an args file, parsed as the command line parses them.
context::ConversionSettings SettingsFromArgs(const std::string& args) {
  context::ConversionSettings settings = StartingSettings();
  std::vector<std::string> words = incasm::SplitWords(args);
  for (std::string& word : words)
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"') word = word.substr(1, word.size() - 2);
  app::CQuorlanCommandLineInfo(settings).ParseCommandLine(words);
  return settings;
}

bool SameSwitches(const context::ConversionSettings& a, const context::ConversionSettings& b) {
  const auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
  return std::all_of(std::begin(kSwitchFields), std::end(kSwitchFields),
                     [&](auto field) { return a.*field == b.*field; }) &&
         a.precision == b.precision && a.vectorPrecision == b.vectorPrecision && a.columnWidth == b.columnWidth &&
         same(a.feedAngleLimit, b.feedAngleLimit) && same(a.rapidAngleLimit, b.rapidAngleLimit);
}

/// True when the seed converts, under the switches of its header, to the
/// case's expected output.
bool GivesExpectedOutput(const std::vector<std::uint8_t>& inc, const fs::path& folder) {
  std::ostringstream apt;
  context::CollectingObserver observer;
  driver::ConvertBytesToStream(inc, DecodeSwitches(inc), apt, observer);
  return apt.str() == ReadText(folder / "expected.apt");
}

std::vector<fs::path> CaseFolders(const fs::path& root) {
  std::vector<fs::path> cases;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_directory() && fs::exists(entry.path() / "input.incasm")) cases.push_back(entry.path());
  std::sort(cases.begin(), cases.end());
  return cases;
}

/// Answers the program's exit status.
int WriteSeeds(const fs::path& sourceFolder, const fs::path& corpusFolder) {
  const fs::path root = sourceFolder / "tests/golden/cases";
  const fs::path convertSeeds = corpusFolder / "convert/seeds";
  const fs::path incasmSeeds = corpusFolder / "incasm/seeds";
  const fs::path incdumpSeeds = corpusFolder / "incdump/seeds";
  try {
    for (const fs::path& folder : {convertSeeds, incasmSeeds, incdumpSeeds}) {
      fs::remove_all(folder);
      fs::create_directories(folder);
    }
    int count = 0, mismatches = 0;
    for (const fs::path& folder : CaseFolders(root)) {
      const std::string name = fs::relative(folder, root).generic_string();
      std::string seedName = name;
      std::replace(seedName.begin(), seedName.end(), '/', '-');
      const std::string text = ReadText(folder / "input.incasm");
      std::vector<std::uint8_t> inc = incasm::Assemble(text);
      std::string args = fs::exists(folder / "args") ? ReadText(folder / "args") : "";
      while (!args.empty() && std::isspace(static_cast<unsigned char>(args.back()))) args.pop_back();
      const context::ConversionSettings settings = SettingsFromArgs(args);
      if (inc.size() >= kSwitchBytesEnd) {
        EncodeSwitches(settings, inc);
        if (!SameSwitches(DecodeSwitches(inc), settings))
          std::fprintf(stderr, "%s: the switches \"%s\" are stored clamped\n", name.c_str(), args.c_str());
      } else if (!args.empty()) {
        std::fprintf(stderr, "%s: too short to hold its switches; seeded without them\n", name.c_str());
      }
      if (!GivesExpectedOutput(inc, folder)) {
        std::fprintf(stderr, "%s: the seed does not convert to the expected output\n", name.c_str());
        ++mismatches;
      }
      WriteBytes(incasmSeeds / (seedName + ".incasm"), text.data(), text.size());
      // Seeds of megabytes would only slow the fuzzers down; the case's text
      // still seeds the assembler.
      if (inc.size() > kSeedBytesMax) {
        std::fprintf(stderr, "%s: %zu bytes, seeds the assembler only\n", name.c_str(), inc.size());
      } else {
        WriteBytes(convertSeeds / (seedName + ".inc"), inc.data(), inc.size());
        WriteBytes(incdumpSeeds / (seedName + ".inc"), inc.data(), inc.size());
      }
      ++count;
    }
    std::printf("%d golden cases seeded\n", count);
    if (mismatches > 0) return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace quorlan::fuzz

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <source folder> <fuzz corpus folder>\n", argv[0]);
    return 2;
  }
  return quorlan::fuzz::WriteSeeds(argv[1], argv[2]);
}
