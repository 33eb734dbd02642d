// Thickness1 records each look ahead for the next Thickness2 and Thickness3.
// A file of Thickness1 records with neither after them is the worst case for
// that lookahead: converting it must stay near-linear in the record count.

#include <benchmark/benchmark.h>

#include <cstdint>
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

/// Swallows the APT text so that only the conversion is measured.
class DiscardBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

std::vector<std::uint8_t> ThicknessFile(std::int64_t records) {
  constexpr std::size_t kRecordBytes = 2 + 8;
  std::vector<std::uint8_t> file(inc::kHeaderBytes + static_cast<std::size_t>(records) * kRecordBytes, 0);
  inc::PutLE(std::span(file), 0, inc::kHeaderMagic);
  inc::PutLE(std::span(file), 2, inc::kHeaderVersion);
  std::size_t at = inc::kHeaderBytes;
  for (std::int64_t i = 0; i < records; ++i, at += kRecordBytes) {
    file[at] = inc::type::Thickness1;
    file[at + 1] = 4;
    inc::PutLE(std::span(file), at + 2, 0.001 * static_cast<double>(i % 1000));
  }
  return file;
}

void BM_ThicknessWithoutFollowers(benchmark::State& state) {
  const std::vector<std::uint8_t> file = ThicknessFile(state.range(0));
  context::ConversionSettings settings;
  for (auto _ : state) {
    DiscardBuffer discard;
    std::ostream sink(&discard);
    context::CollectingObserver observer;
    const int result = driver::ConvertBytesToStream(file, settings, sink, observer);
    if (result != 0) state.SkipWithError("conversion failed");
    benchmark::DoNotOptimize(result);
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ThicknessWithoutFollowers)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

}  // namespace quorlan

BENCHMARK_MAIN();
