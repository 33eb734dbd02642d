// Every float32 bit pattern (all 2^32 of them, infinities and NaNs included)
// through the number format against the C library's "%.<n>f", at the given
// precisions: the trimmed text (PutTrimmed) and printf's own text from the
// exact integer path (PutFixedDecimal). Far too long for the test suite,
// so ctest does not run it; run it after touching apt/FixedDecimal.cpp.
//
//   cmake --build build --target exhaustive_float_format -j2
//   nohup build/tests/exhaustive_float_format 4 6 10 > exhaustive.log 2>&1 &
//
// Arguments: precisions (default 4 6 10); --threads N (default: every core);
// --first B --count N to check only the bit patterns B to B+N-1.

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "apt/FixedDecimal.h"
#include "apt/NumberFormat.h"

namespace quorlan {

namespace {

constexpr std::uint64_t kSliceSize = std::uint64_t{1} << 20;
constexpr std::size_t kMismatchesShown = 10;

struct Range {
  std::uint64_t first = 0;
  std::uint64_t count = std::uint64_t{1} << 32;
};

/// What the threads of one precision share: the next slice to take and the findings.
class Run {
 public:
  Run(Range range, int precision) : range_(range), precision_(precision) {}

  void Work() {
    for (;;) {
      const std::uint64_t offset = next_.fetch_add(kSliceSize);
      if (offset >= range_.count) return;
      const std::uint64_t size = std::min(kSliceSize, range_.count - offset);
      CheckSlice(range_.first + offset, range_.first + offset + size);
      const std::uint64_t before = done_.fetch_add(size);
      if ((before + size) * 10 / range_.count != before * 10 / range_.count)
        std::fprintf(stderr, "  precision %d: %3d %%\n", precision_,
                     static_cast<int>((before + size) * 100 / range_.count));
    }
  }

  std::uint64_t mismatches() const { return mismatches_; }
  const std::vector<std::string>& shown() const { return shown_; }

 private:
  void CheckSlice(std::uint64_t begin, std::uint64_t end) {
    char reference[128];
    char trimmed[apt::kMaxTrimmedLength];
    char fixed[apt::kFixedDecimalLengthMax];
    for (std::uint64_t bits = begin; bits < end; ++bits) {
      const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
      const int length = std::snprintf(reference, sizeof reference, "%.*f", precision_, static_cast<double>(value));
      const std::string_view expectedFixed(reference, static_cast<std::size_t>(length));
      std::string_view expected = expectedFixed;
      if (expected.find('.') != std::string_view::npos) {
        while (expected.back() == '0') expected.remove_suffix(1);
        if (expected.back() == '.') expected.remove_suffix(1);
      }
      const std::string_view got(trimmed, apt::PutTrimmed(trimmed, value, precision_));
      if (got != expected) Record(bits, "trimmed", got, expected);
      // Only infinities and NaNs are left to the general path.
      const char* fixedEnd = apt::PutFixedDecimal(fixed, value, precision_, apt::TrailingZeros::Keep);
      if (fixedEnd == nullptr ? std::isfinite(value) : std::string_view(fixed, fixedEnd) != expectedFixed)
        Record(bits, "fixed", fixedEnd == nullptr ? "(not covered)" : std::string_view(fixed, fixedEnd), expectedFixed);
    }
  }

  void Record(std::uint64_t bits, const char* form, std::string_view got, std::string_view expected) {
    std::lock_guard lock(mutex_);
    if (++mismatches_ > kMismatchesShown) return;
    char line[400];
    std::snprintf(line, sizeof line, "  0x%08x (%a) %s: \"%.*s\", printf: \"%.*s\"", static_cast<unsigned>(bits),
                  static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(bits))), form,
                  static_cast<int>(got.size()), got.data(), static_cast<int>(expected.size()), expected.data());
    shown_.emplace_back(line);
  }

  const Range range_;
  const int precision_;
  std::atomic<std::uint64_t> next_{0};
  std::atomic<std::uint64_t> done_{0};
  std::mutex mutex_;
  std::uint64_t mismatches_ = 0;
  std::vector<std::string> shown_;
};

}  // namespace

}  // namespace quorlan

int main(int argc, char** argv) {
  std::vector<int> precisions;
  quorlan::Range range;
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--threads" && i + 1 < argc) {
      threads = static_cast<unsigned>(std::max(1L, std::strtol(argv[++i], nullptr, 0)));
    } else if (argument == "--first" && i + 1 < argc) {
      range.first = std::strtoull(argv[++i], nullptr, 0);
    } else if (argument == "--count" && i + 1 < argc) {
      range.count = std::strtoull(argv[++i], nullptr, 0);
    } else {
      precisions.push_back(std::atoi(argv[i]));
    }
  }
  if (precisions.empty()) precisions = {4, 6, 10};
  if (range.first + range.count > (std::uint64_t{1} << 32)) range.count = (std::uint64_t{1} << 32) - range.first;

  std::uint64_t totalMismatches = 0;
  for (int precision : precisions) {
    const auto start = std::chrono::steady_clock::now();
    quorlan::Run run(range, precision);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) workers.emplace_back([&run] { run.Work(); });
    for (std::thread& worker : workers) worker.join();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("precision %d: %llu values checked, %llu mismatches, %.1f s (%u threads)\n", precision,
                static_cast<unsigned long long>(range.count), static_cast<unsigned long long>(run.mismatches()),
                seconds.count(), threads);
    for (const std::string& line : run.shown()) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    totalMismatches += run.mismatches();
  }
  return totalMismatches == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
