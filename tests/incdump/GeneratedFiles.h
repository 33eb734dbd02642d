#pragma once
// Random INC files for the round-trip property: record sequences built from
// the layouts (with wrong lengths, length bytes on payload-less records,
// unknown types, odd headers and cut-off ends), and mutations of any file.

#include <cstdint>
#include <random>
#include <vector>

namespace quorlan {

namespace dumptest {

using Bytes = std::vector<std::uint8_t>;

class FileGenerator {
 public:
  explicit FileGenerator(std::uint32_t seed) : random_(seed) {}

  /// Any mix of records, well-formed and not.
  Bytes AnyFile(int records);
  /// Only records of their layout's length with every value a named form
  /// can write (no NaN, reserved fields zero), and payload-less records with
  /// a zero length byte: each must dump in its named form.
  Bytes NamedFormFile(int records);
  /// The file with a few byte flips, a cut, an insertion, a deletion or a
  /// copied run.
  Bytes Mutate(Bytes file);

 private:
  bool Chance(int oneIn) { return Below(static_cast<std::uint32_t>(oneIn)) == 0; }
  std::uint32_t Below(std::uint32_t n) { return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(random_); }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(Below(256)); }
  Bytes Header();
  std::uint8_t KnownType();
  Bytes LayoutPayload(std::uint8_t type, bool namedOnly);
  void AppendRecord(Bytes& file, bool namedOnly);
  float Float(bool namedOnly);
  double Double(bool namedOnly);

  std::mt19937 random_;
};

}  // namespace dumptest

}  // namespace quorlan
