// Number formatting: the trimmed fixed format of float32 and float64 values
// at the precisions the converter uses (4, 6 and the vector precision 10),
// next to the C library's "%.*f" for scale.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "apt/NumberFormat.h"

namespace {

template <typename T>
std::vector<T> Coordinates() {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> value(-2000.0, 2000.0);
  std::vector<T> values(4096);
  for (T& v : values) v = static_cast<T>(value(random));
  return values;
}

template <typename T>
void BM_AppendTrimmed(benchmark::State& state) {
  const std::vector<T> values = Coordinates<T>();
  const int precision = static_cast<int>(state.range(0));
  std::string out;
  std::size_t i = 0;
  for (auto _ : state) {
    out.clear();
    quorlan::AppendTrimmed(out, values[i++ & 4095], precision);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_SnprintfForScale(benchmark::State& state) {
  const std::vector<double> values = Coordinates<double>();
  const int precision = static_cast<int>(state.range(0));
  char buffer[64];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.*f", precision, values[i++ & 4095]));
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_TEMPLATE(BM_AppendTrimmed, float)->Arg(4)->Arg(6)->Arg(10);
BENCHMARK_TEMPLATE(BM_AppendTrimmed, double)->Arg(4)->Arg(6)->Arg(10);
BENCHMARK(BM_SnprintfForScale)->Arg(6);

}  // namespace

BENCHMARK_MAIN();
