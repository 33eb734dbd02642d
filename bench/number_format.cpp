// Number formatting: the trimmed fixed format of float32 and float64 values
// at the precisions the converter uses (4, 6 and the vector precision 10).
// The exact integer formatter (PutTrimmed, and AppendTrimmed onto a
// string) next to what it replaced, std::to_chars in fixed notation plus the
// same trimming, and the C library's snprintf plus the trimming.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "apt/NumberFormat.h"

namespace quorlan {

namespace {

template <typename T>
std::vector<T> Coordinates() {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> value(-2000.0, 2000.0);
  std::vector<T> values(4096);
  for (T& v : values) v = static_cast<T>(value(random));
  return values;
}

char* Trim(char* begin, char* end) {
  while (end > begin && end[-1] == '0') --end;
  if (end > begin && end[-1] == '.') --end;
  return end;
}

template <typename T>
void BM_WriteTrimmed(benchmark::State& state) {
  const std::vector<T> values = Coordinates<T>();
  const int precision = static_cast<int>(state.range(0));
  char buffer[apt::kMaxTrimmedLength];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(apt::PutTrimmed(buffer, values[i++ & 4095], precision));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

template <typename T>
void BM_AppendTrimmed(benchmark::State& state) {
  const std::vector<T> values = Coordinates<T>();
  const int precision = static_cast<int>(state.range(0));
  std::string out;
  std::size_t i = 0;
  for (auto _ : state) {
    out.clear();
    apt::AppendTrimmed(out, values[i++ & 4095], precision);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations());
}

/// The former implementation: the value widened to double, std::to_chars in
/// fixed notation at the precision, then the trimming.
template <typename T>
void BM_ToCharsTrimmed(benchmark::State& state) {
  const std::vector<T> values = Coordinates<T>();
  const int precision = static_cast<int>(state.range(0));
  char buffer[apt::kMaxTrimmedLength];
  std::size_t i = 0;
  for (auto _ : state) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(values[i++ & 4095]),
                                      std::chars_format::fixed, precision);
    benchmark::DoNotOptimize(Trim(buffer, result.ptr));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

template <typename T>
void BM_SnprintfTrimmed(benchmark::State& state) {
  const std::vector<T> values = Coordinates<T>();
  const int precision = static_cast<int>(state.range(0));
  char buffer[apt::kMaxTrimmedLength];
  std::size_t i = 0;
  for (auto _ : state) {
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", precision, static_cast<double>(values[i++ & 4095]));
    benchmark::DoNotOptimize(Trim(buffer, buffer + length));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_TEMPLATE(BM_WriteTrimmed, float)->Arg(4)->Arg(6)->Arg(10);
BENCHMARK_TEMPLATE(BM_ToCharsTrimmed, float)->Arg(4)->Arg(6)->Arg(10);
BENCHMARK_TEMPLATE(BM_SnprintfTrimmed, float)->Arg(4)->Arg(6)->Arg(10);
BENCHMARK_TEMPLATE(BM_AppendTrimmed, float)->Arg(4)->Arg(6)->Arg(10);
BENCHMARK_TEMPLATE(BM_WriteTrimmed, double)->Arg(4)->Arg(6)->Arg(10);
BENCHMARK_TEMPLATE(BM_ToCharsTrimmed, double)->Arg(4)->Arg(6)->Arg(10);
BENCHMARK_TEMPLATE(BM_AppendTrimmed, double)->Arg(4)->Arg(6)->Arg(10);

}  // namespace

}  // namespace quorlan

BENCHMARK_MAIN();
