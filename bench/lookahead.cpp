// Files that make the converter scan ahead at almost every record, with
// nothing for the scans to find (or only records they pass over): the time
// per record must stay flat as the files grow.
//
//   ToolDefinitions: tool definitions of changing kinds (each refreshes the
//     units and looks for the next ToolChange), no tool change after them.
//   Thickness: Thickness1 records, no Thickness2 or Thickness3 after them.
//   Operations: hole-making and wire operations with -OP, no cycle
//     parameters, wire settings, tool definitions or tool changes after them.
//   SameToolChanges: real changes of one tool number (the offset alternates)
//     with -P, so the next-tool scan passes over every later change.
//   ToolTexts: tool changes each followed by many ToolText records that a
//     Stop with a length byte hides from the loop but not from the scan.

#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <vector>

#include "context/ConversionObserver.h"
#include "driver/RunConversion.h"
#include "inc/ByteFields.h"
#include "inc/IncReader.h"
#include "inc/RecordTypes.h"

namespace quorlan {

namespace {

namespace type = inc::type;

class DiscardingBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

class IncBuilder {
 public:
  IncBuilder() : bytes_(inc::kHeaderBytes, 0) {
    inc::PutLE<std::int16_t>(bytes_, 0, inc::kHeaderMagic);
    inc::PutLE<std::int16_t>(bytes_, 2, inc::kHeaderVersion);
  }
  /// A record whose payload is `size` zero bytes; answers the payload's offset.
  std::size_t Add(std::uint8_t t, std::size_t size) {
    bytes_.push_back(t);
    bytes_.push_back(static_cast<std::uint8_t>(size / 2));
    bytes_.resize(bytes_.size() + size, 0);
    return bytes_.size() - size;
  }
  /// A payload-less record stored with a length byte, as a malformed file has it.
  void AddHeaderOnly(std::uint8_t t, std::uint8_t lengthWords) {
    bytes_.push_back(t);
    bytes_.push_back(lengthWords);
  }
  template <typename T>
  void Put(std::size_t offset, T value) {
    inc::PutLE<T>(bytes_, offset, value);
  }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

void Convert(benchmark::State& state, const std::vector<std::uint8_t>& file, context::ConversionSettings settings) {
  for (auto _ : state) {
    DiscardingBuffer buffer;
    std::ostream sink(&buffer);
    context::CollectingObserver observer;
    benchmark::DoNotOptimize(driver::ConvertBytesToStream(file, settings, sink, observer));
  }
  state.SetComplexityN(state.range(0));
  state.counters["bytes"] = static_cast<double>(file.size());
}

void ToolDefinitions(benchmark::State& state) {
  IncBuilder b;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    const std::uint8_t t = i % 3 == 2 ? type::SimpleToolDefinition : type::ToolDefinition;
    const std::size_t p = b.Add(t, 196);
    b.Put<std::int32_t>(p, static_cast<std::int32_t>(i % 4));  // the kind changes every time
    b.Put<double>(p + 84, 0.25);
    if (i % 16 == 0) b.Add(type::Text, 8);
  }
  context::ConversionSettings settings;
  settings.toolInfo = true;
  Convert(state, b.bytes(), settings);
}

void Thickness(benchmark::State& state) {
  IncBuilder b;
  for (std::int64_t i = 0; i < state.range(0); ++i) b.Put<double>(b.Add(type::Thickness1, 8), 0.5);
  Convert(state, b.bytes(), context::ConversionSettings{});
}

void Operations(benchmark::State& state) {
  IncBuilder b;
  for (std::int64_t i = 0; i < state.range(0); ++i) b.Put<std::int32_t>(b.Add(type::Operation, 4), i % 2 ? 8 : 26);
  context::ConversionSettings settings;
  settings.operationInfo = true;
  Convert(state, b.bytes(), settings);
}

void SameToolChanges(benchmark::State& state) {
  IncBuilder b;
  b.Put<std::int32_t>(b.Add(type::Operation, 4), 5);
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    const std::size_t p = b.Add(type::ToolChange, 196);
    b.Put<std::int32_t>(p + 60, 7);
    b.Put<std::int32_t>(p + 68, static_cast<std::int32_t>(i % 2));
  }
  context::ConversionSettings settings;
  settings.nextToolSelect = true;
  Convert(state, b.bytes(), settings);
}

void ToolTexts(benchmark::State& state) {
  // Each ToolChange follows a Stop stored with 99 words: the loop reads on
  // after the Stop's two bytes, the scans pass over the 198 bytes of the
  // ToolChange. So the scan for the tool's texts from every change runs to the
  // ToolText records at the end of the file.
  IncBuilder b;
  b.Put<std::int32_t>(b.Add(type::Operation, 4), 5);
  const std::int64_t changes = state.range(0);
  for (std::int64_t i = 0; i < changes; ++i) {
    b.AddHeaderOnly(type::Stop, 99);
    const std::size_t p = b.Add(type::ToolChange, 196);
    b.Put<std::int32_t>(p + 60, static_cast<std::int32_t>(i));
  }
  for (int i = 0; i < 8; ++i) b.Add(type::ToolText, 8);
  Convert(state, b.bytes(), context::ConversionSettings{});
}

constexpr std::int64_t kSizes[] = {25'000, 50'000, 100'000};

void Sizes(benchmark::internal::Benchmark* bench) {
  for (std::int64_t n : kSizes) bench->Arg(n);
  bench->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

BENCHMARK(ToolDefinitions)->Apply(Sizes);
BENCHMARK(Thickness)->Apply(Sizes);
BENCHMARK(Operations)->Apply(Sizes);
BENCHMARK(SameToolChanges)->Apply(Sizes);
BENCHMARK(ToolTexts)->Apply(Sizes);

}  // namespace

}  // namespace quorlan

BENCHMARK_MAIN();
