// The output stream: statements ended per second, unbroken (width 120) and
// broken into continuation lines (width 20), and raw text, into a sink that
// discards the bytes so only the stream's own work is measured.

#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <string>

#include "apt/AptStreamOut.h"

namespace quorlan {

namespace {

/// A stream buffer that counts and drops everything.
class NullBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

const std::string kGoto = "GOTO/123.4567,-45.125,0.5,0.0000000001,-0.7071067812,0.7071067812";

void EndStatements(benchmark::State& state, int width, bool textStatement) {
  NullBuffer buffer;
  std::ostream sink(&buffer);
  apt::AptStreamOut out(sink, width);
  for (auto _ : state) {
    out.Append(kGoto);
    out.EndStatement(textStatement);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kGoto.size()));
}

void BM_EndStatementUnbroken(benchmark::State& state) { EndStatements(state, 120, false); }
void BM_EndStatementBrokenAt20(benchmark::State& state) { EndStatements(state, 20, false); }
void BM_EndTextStatement(benchmark::State& state) { EndStatements(state, 120, true); }

void BM_WriteRaw(benchmark::State& state) {
  NullBuffer buffer;
  std::ostream sink(&buffer);
  apt::AptStreamOut out(sink, 120);
  const std::string raw = "OPERTN/POCKET,1\nMULTAX/ON\n";
  for (auto _ : state) out.WriteRaw(raw);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(raw.size()));
}

BENCHMARK(BM_EndStatementUnbroken);
BENCHMARK(BM_EndStatementBrokenAt20);
BENCHMARK(BM_EndTextStatement);
BENCHMARK(BM_WriteRaw);

}  // namespace

}  // namespace quorlan

BENCHMARK_MAIN();
