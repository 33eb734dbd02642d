// End-to-end conversion speed of a large mixed 3- and 5-axis toolpath,
// against two reference loops that only decode the same move records and
// print the same GOTO/ lines with std::to_chars: one into memory only, one
// into a file with its CR LF line ends written directly. All report MB of
// INC per second; the conversion also reports the process's peak resident
// memory. Two more runs convert a 5-axis file whose tool axis swings 20
// degrees per move: under -F 2 (about ten GOTO/ per record) and under -W
// behind a coordinate system (every point transformed).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/iostreams/device/mapped_file.hpp>

#include "bench/toolpaths/GeneratedToolpaths.h"
#include "context/ConversionObserver.h"
#include "context/ConversionSettings.h"
#include "driver/RunConversion.h"
#include "inc/ByteFields.h"
#include "inc/IncReader.h"
#include "inc/RecordTypes.h"

namespace quorlan {

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kDefaultMegabytes = 240;

/// QUORLAN_BENCH_MB sets a smaller file for a quick look.
std::uint64_t TargetBytes() {
  const char* mb = std::getenv("QUORLAN_BENCH_MB");
  return (mb != nullptr ? std::strtoull(mb, nullptr, 10) : kDefaultMegabytes) * 1024 * 1024;
}

/// The mixed toolpath (bench/toolpaths/GeneratedToolpaths.h) in a folder of its own.
class ToolpathFile {
 public:
  ToolpathFile() : dir_(fs::temp_directory_path() / ("quorlan-bench-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
    bench::WriteMixedToolpath(input(), TargetBytes());
  }
  ~ToolpathFile() {
    std::error_code ec;
    if (std::getenv("QUORLAN_BENCH_KEEP") == nullptr) fs::remove_all(dir_, ec);
  }
  fs::path input() const { return dir_ / "toolpath.inc"; }
  fs::path output() const { return dir_ / "toolpath.apt"; }
  std::uint64_t size() const { return fs::file_size(input()); }

 private:
  fs::path dir_;
};

const ToolpathFile& Toolpath() {
  static const ToolpathFile file;
  return file;
}

/// The swinging 5-axis toolpath, a quarter of the mixed file's size; `world`
/// puts a coordinate system first.
class SwingingFile {
 public:
  explicit SwingingFile(bool world)
      : dir_(fs::temp_directory_path() / ("quorlan-bench-swing-" + std::to_string(::getpid()) + (world ? "w" : ""))) {
    fs::create_directories(dir_);
    bench::WriteSwingingToolpath(input(), TargetBytes() / 4, world);
  }
  ~SwingingFile() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path input() const { return dir_ / "swing.inc"; }
  fs::path output() const { return dir_ / "swing.apt"; }
  std::uint64_t size() const { return fs::file_size(input()); }

 private:
  fs::path dir_;
};

/// User and system time of the process so far, in seconds: on a shared
/// machine a steadier measure than the wall clock.
double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double PeakResidentMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

template <typename File>
void MeasureConversion(benchmark::State& state, const File& file, context::ConversionSettings settings) {
  const double residentBefore = PeakResidentMB();
  settings.inputPath = file.input().string();
  settings.outputPath = file.output().string();
  const double cpuBefore = ProcessCpuSeconds();
  for (auto _ : state) {
    context::CollectingObserver observer;
    if (driver::RunConversion(settings, observer) != 0) state.SkipWithError(observer.messages.c_str());
  }
  const double mb = static_cast<double>(file.size()) / 1e6;
  state.counters["INC_MB_per_s"] =
      benchmark::Counter(mb * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["INC_MB_per_cpu_s"] = mb * static_cast<double>(state.iterations()) / (ProcessCpuSeconds() - cpuBefore);
  state.counters["INC_MB"] = mb;
  state.counters["APT_MB"] = static_cast<double>(fs::file_size(file.output())) / 1e6;
  state.counters["peak_RSS_MB"] = PeakResidentMB();
  state.counters["RSS_growth_MB"] = PeakResidentMB() - residentBefore;
}

void BM_ConvertToolpath(benchmark::State& state) {
  MeasureConversion(state, Toolpath(), context::ConversionSettings{});
}

void BM_ConvertSwingingFeedLimit2(benchmark::State& state) {
  static const SwingingFile file(false);
  context::ConversionSettings settings;
  settings.feedAngleLimit = 2;
  MeasureConversion(state, file, settings);
}

void BM_ConvertSwingingWorld(benchmark::State& state) {
  static const SwingingFile file(true);
  context::ConversionSettings settings;
  settings.worldCoordinates = true;
  MeasureConversion(state, file, settings);
}

// The reference: decode the move records and print the GOTO/ lines with the
// same trimmed fixed format (6 and 10 decimals), nothing else.
class ReferenceWriter {
 public:
  /// An empty path: the lines are formed in memory and dropped.
  explicit ReferenceWriter(const fs::path& path)
      : file_(path.empty() ? nullptr : std::fopen(path.string().c_str(), "wb")) {
    buffer_.resize(1 << 16);
  }
  ~ReferenceWriter() {
    Flush();
    if (file_ != nullptr) std::fclose(file_);
  }
  void Number(double value, int precision) {
    char* end = std::to_chars(at_, at_ + 400, value, std::chars_format::fixed, precision).ptr;
    while (end[-1] == '0') --end;
    if (end[-1] == '.') --end;
    at_ = end;
  }
  void Text(const char* text, std::size_t n) {
    std::memcpy(at_, text, n);
    at_ += n;
  }
  void EndLine() {
    Text("\r\n", 2);
    if (at_ > buffer_.data() + buffer_.size() - 1024) Flush();
  }
  void Flush() {
    const auto size = static_cast<std::size_t>(at_ - buffer_.data());
    if (file_ != nullptr) std::fwrite(buffer_.data(), 1, size, file_);
    formed_ += size;
    at_ = buffer_.data();
  }
  std::uint64_t formed() const { return formed_; }

 private:
  std::uint64_t formed_ = 0;
  std::FILE* file_;
  std::vector<char> buffer_;
  char* at_ = nullptr;
  friend std::uint64_t RunReference(const fs::path&, const fs::path&);
};

std::uint64_t RunReference(const fs::path& input, const fs::path& output) {
  boost::iostreams::mapped_file_source mapping(input.string());
  const inc::Bytes bytes(reinterpret_cast<const std::uint8_t*>(mapping.data()), mapping.size());
  ReferenceWriter out(output);
  out.at_ = out.buffer_.data();
  for (std::size_t at = inc::kHeaderBytes; at + 2 <= bytes.size();) {
    const std::uint8_t type = bytes[at];
    const std::size_t length = 2u * bytes[at + 1];
    const inc::Bytes payload = bytes.subspan(at + 2, std::min(length, bytes.size() - at - 2));
    at += 2 + length;
    out.Text("GOTO/", 5);
    for (std::size_t i = 0; i < 3; ++i) {
      if (i) out.Text(",", 1);
      out.Number(inc::F32(payload, 4 * i), 6);
    }
    if (type != inc::type::FeedPoint)
      for (std::size_t i = 3; i < 6; ++i) {
        out.Text(",", 1);
        out.Number(inc::F32(payload, 4 * i), 10);
      }
    out.EndLine();
  }
  out.Flush();
  return out.formed();
}

void MeasureReference(benchmark::State& state, const fs::path& output) {
  const ToolpathFile& file = Toolpath();
  const double cpuBefore = ProcessCpuSeconds();
  std::uint64_t formed = 0;
  for (auto _ : state) formed = RunReference(file.input(), output);
  const double mb = static_cast<double>(file.size()) / 1e6;
  state.counters["INC_MB_per_s"] =
      benchmark::Counter(mb * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["INC_MB_per_cpu_s"] = mb * static_cast<double>(state.iterations()) / (ProcessCpuSeconds() - cpuBefore);
  state.counters["APT_MB"] = static_cast<double>(formed) / 1e6;
}

void BM_ReferenceGotoLoopInMemory(benchmark::State& state) { MeasureReference(state, fs::path()); }

void BM_ReferenceGotoLoopToFile(benchmark::State& state) {
  MeasureReference(state, Toolpath().output().string() + ".reference");
}

}  // namespace

// The conversions run first, so their peak memory is not the references' (which map the file).
BENCHMARK(BM_ConvertToolpath)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ConvertSwingingFeedLimit2)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ConvertSwingingWorld)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ReferenceGotoLoopInMemory)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ReferenceGotoLoopToFile)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace quorlan

BENCHMARK_MAIN();
