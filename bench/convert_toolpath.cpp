// End-to-end conversion speed of a large mixed 3- and 5-axis toolpath,
// against a reference loop that only decodes the same move records and
// prints the same GOTO/ lines into a buffer. Both report MB of INC per second;
// the conversion also reports the process's peak resident memory.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/iostreams/device/mapped_file.hpp>

#include "context/ConversionObserver.h"
#include "context/ConversionSettings.h"
#include "driver/RunConversion.h"
#include "inc/ByteFields.h"
#include "inc/IncReader.h"
#include "inc/RecordTypes.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kDefaultMegabytes = 240;

/// QUORLAN_BENCH_MB sets a smaller file for a quick look.
std::uint64_t TargetBytes() {
  const char* mb = std::getenv("QUORLAN_BENCH_MB");
  return (mb != nullptr ? std::strtoull(mb, nullptr, 10) : kDefaultMegabytes) * 1024 * 1024;
}

/// Writes the toolpath straight as INC bytes: runs of 3-axis feed moves and
/// 5-axis moves with slowly turning axes, in blocks through a small buffer.
class ToolpathFile {
 public:
  ToolpathFile() : dir_(fs::temp_directory_path() / ("quorlan-bench-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
    Generate(dir_ / "toolpath.inc");
  }
  ~ToolpathFile() {
    std::error_code ec;
    if (std::getenv("QUORLAN_BENCH_KEEP") == nullptr) fs::remove_all(dir_, ec);
  }
  fs::path input() const { return dir_ / "toolpath.inc"; }
  fs::path output() const { return dir_ / "toolpath.apt"; }
  std::uint64_t size() const { return fs::file_size(input()); }

 private:
  static void PutFloats(std::vector<std::uint8_t>& out, std::initializer_list<float> values) {
    for (float v : values) {
      std::uint8_t raw[4];
      std::memcpy(raw, &v, 4);
      out.insert(out.end(), raw, raw + 4);
    }
  }

  static void PutMove(std::vector<std::uint8_t>& out, std::uint64_t i) {
    const float x = static_cast<float>(i % 100000) * 0.0125f;
    const float y = static_cast<float>((i / 7) % 5000) * 0.25f - 300.0f;
    const float z = -static_cast<float>(i % 977) * 0.001f;
    const std::uint64_t block = (i / 64) % 4;
    if (block < 2) {  // 3-axis
      out.push_back(inc::type::FeedPoint);
      out.push_back(6);
      PutFloats(out, {x, y, z});
      return;
    }
    const float tilt = static_cast<float>(i % 360) * 0.0005f;
    if (block == 2) {
      out.push_back(inc::type::FeedPointAxis);
      out.push_back(12);
      PutFloats(out, {x, y, z, tilt, 0.0f, 1.0f - tilt});
      return;
    }
    out.push_back(inc::type::RapidPointAxis);
    out.push_back(12);
    PutFloats(out, {x, y, z, 0.0f, tilt, 1.0f - tilt});
  }

  static void Generate(const fs::path& path) {
    std::ofstream file(path, std::ios::binary);
    std::vector<std::uint8_t> block;
    block.reserve(1 << 20);
    std::vector<std::uint8_t> header(inc::kHeaderBytes, 0);
    inc::PutLE(std::span(header), 0, inc::kHeaderMagic);
    inc::PutLE(std::span(header), 2, inc::kHeaderVersion);
    block.insert(block.end(), header.begin(), header.end());
    const std::uint64_t target = TargetBytes();
    std::uint64_t written = 0;
    for (std::uint64_t i = 0; written + block.size() < target; ++i) {
      PutMove(block, i);
      if (block.size() >= (1 << 20) - 64) {
        file.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
        written += block.size();
        block.clear();
      }
    }
    file.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
    if (!file) throw std::runtime_error("cannot write the benchmark toolpath");
  }

  fs::path dir_;
};

const ToolpathFile& Toolpath() {
  static const ToolpathFile file;
  return file;
}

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

void BM_ConvertToolpath(benchmark::State& state) {
  const ToolpathFile& file = Toolpath();
  const double residentBefore = PeakResidentMB();
  ConversionSettings settings;
  settings.inputPath = file.input().string();
  settings.outputPath = file.output().string();
  settings.columnWidth = 120;  // as start-up makes it
  const double cpuBefore = ProcessCpuSeconds();
  for (auto _ : state) {
    CollectingObserver observer;
    if (RunConversion(settings, observer) != 0) state.SkipWithError(observer.messages.c_str());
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

// The reference: decode the move records and print the GOTO/ lines with the
// same trimmed fixed format (6 and 10 decimals), nothing else.
class ReferenceWriter {
 public:
  explicit ReferenceWriter(const fs::path& path) : file_(std::fopen(path.string().c_str(), "wb")) {
    buffer_.resize(1 << 16);
  }
  ~ReferenceWriter() {
    Flush();
    std::fclose(file_);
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
    std::fwrite(buffer_.data(), 1, static_cast<std::size_t>(at_ - buffer_.data()), file_);
    at_ = buffer_.data();
  }

 private:
  std::FILE* file_;
  std::vector<char> buffer_;
  char* at_ = nullptr;
  friend void RunReference(const fs::path&, const fs::path&);
};

void RunReference(const fs::path& input, const fs::path& output) {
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
}

void BM_ReferenceGotoLoop(benchmark::State& state) {
  const ToolpathFile& file = Toolpath();
  const fs::path output = file.output().string() + ".reference";
  const double cpuBefore = ProcessCpuSeconds();
  for (auto _ : state) RunReference(file.input(), output);
  const double mb = static_cast<double>(file.size()) / 1e6;
  state.counters["INC_MB_per_s"] =
      benchmark::Counter(mb * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["INC_MB_per_cpu_s"] = mb * static_cast<double>(state.iterations()) / (ProcessCpuSeconds() - cpuBefore);
  state.counters["APT_MB"] = static_cast<double>(fs::file_size(output)) / 1e6;
}

}  // namespace

// The conversion runs first, so its peak memory is not the reference's.
BENCHMARK(BM_ConvertToolpath)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ReferenceGotoLoop)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

BENCHMARK_MAIN();
