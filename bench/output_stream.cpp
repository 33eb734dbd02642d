// The output stream: statements ended per second, unbroken (width 120) and
// broken into continuation lines (width 20), and raw text, into a sink that
// discards the bytes so only the stream's own work is measured. Then 5-axis
// GOTO/ statements composed with their reals as a writer composes them: the
// CPU time is the composing thread's alone (its reals are written by the
// output's thread), and, written on one thread, that of the whole way.

#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <string>

#include "apt/AptStreamOut.h"
#include "apt/Statement.h"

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

/// As writers/motion/LinearMotion.cpp composes a move with its tool axis.
void WriteGoto(apt::IAptStreamOut& out, const Vector3f& p, const Vector3f& axis) {
  apt::Statement s(6);
  s << "GOTO/";
  s.Triple(p);
  s << ',';
  s.precision(10).Triple(axis);
  out.Write(s);
}

void WriteGotos(benchmark::State& state, apt::BlockWriter::Threading threading) {
  NullBuffer buffer;
  std::ostream sink(&buffer);
  apt::AptStreamOut out(sink, 120, threading);
  float x = 0;
  for (auto _ : state) {
    x += 0.0125f;
    WriteGoto(out, {x, -300.25f, -0.125f}, {0.0125f, 0.0f, 0.9875f});
  }
  out.Flush();
  state.SetItemsProcessed(state.iterations());
}

void BM_WriteGotoDeferred(benchmark::State& state) { WriteGotos(state, apt::BlockWriter::Threading::Automatic); }
void BM_WriteGotoOneThread(benchmark::State& state) { WriteGotos(state, apt::BlockWriter::Threading::Synchronous); }

BENCHMARK(BM_EndStatementUnbroken);
BENCHMARK(BM_EndStatementBrokenAt20);
BENCHMARK(BM_EndTextStatement);
BENCHMARK(BM_WriteRaw);
BENCHMARK(BM_WriteGotoDeferred);
BENCHMARK(BM_WriteGotoOneThread);

}  // namespace

}  // namespace quorlan

BENCHMARK_MAIN();
