/*
 * Builds INC files of synthetic moves in memory and writes them to disk in blocks of about 1 MiB.
 * Both writers append records to a byte vector, empty it through WriteBlock whenever it fills, and
 * write the remainder after the loop. Every coordinate follows from the record index alone, so
 * equal arguments give equal bytes.
 */
#include "bench/toolpaths/GeneratedToolpaths.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <vector>

#include "inc/ByteFields.h"
#include "inc/IncReader.h"
#include "inc/RecordTypes.h"
#include "tools/incasm/Assembler.h"

namespace quorlan::bench {

namespace {

constexpr std::size_t kBlockBytes = 1 << 20;

void PutFloats(std::vector<std::uint8_t>& out, std::initializer_list<float> values) {
  for (float v : values) {
    std::uint8_t raw[4];
    std::memcpy(raw, &v, 4);
    out.insert(out.end(), raw, raw + 4);
  }
}

// The kind repeats every 256 records: indices 0 to 127 are 3-axis feeds, 128 to 191 feeds with an
// axis, 192 to 255 rapids with an axis.
void PutMixedMove(std::vector<std::uint8_t>& out, std::uint64_t i) {
  const float x = static_cast<float>(i % 100000) * 0.0125f;
  const float y = static_cast<float>((i / 7) % 5000) * 0.25f - 300.0f;
  const float z = -static_cast<float>(i % 977) * 0.001f;
  const std::uint64_t block = (i / 64) % 4;
  if (block < 2) {  // 3-axis
    out.push_back(inc::type::FeedPoint);
    // The length byte counts two-byte units: three floats are 12 bytes, hence 6, and six floats
    // are 24 bytes, hence 12.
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

void WriteBlock(std::ofstream& file, std::vector<std::uint8_t>& block) {
  file.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
  // Clearing keeps the capacity, so the next block reuses the same memory.
  block.clear();
}

}  // namespace

void WriteMixedToolpath(const std::filesystem::path& path, std::uint64_t bytes) {
  std::ofstream file(path, std::ios::binary);
  std::vector<std::uint8_t> block;
  block.reserve(kBlockBytes);
  std::vector<std::uint8_t> header(inc::kHeaderBytes, 0);
  inc::PutLE(std::span(header), 0, inc::kHeaderMagic);
  inc::PutLE(std::span(header), 2, inc::kHeaderVersion);
  block.insert(block.end(), header.begin(), header.end());
  std::uint64_t written = 0;
  for (std::uint64_t i = 0; written + block.size() < bytes; ++i) {
    PutMixedMove(block, i);
    // A record takes at most 26 bytes, so flushing 64 bytes early keeps the block inside its
    // reserved capacity.
    if (block.size() >= kBlockBytes - 64) {
      written += block.size();
      WriteBlock(file, block);
    }
  }
  WriteBlock(file, block);
  if (!file) throw std::runtime_error("cannot write the toolpath " + path.string());
}

void WriteSwingingToolpath(const std::filesystem::path& path, std::uint64_t bytes, bool world) {
  std::vector<std::uint8_t> block =
      incasm::Assemble(world ? "header\nCoordinateSystem r0=0,1,0 r1=-1,0,0 r2=0,0,1 t=10,5,-2\n" : "header\n");
  std::ofstream file(path, std::ios::binary);
  const float s = std::sin(10.0f * 3.14159265f / 180.0f);
  const float c = std::cos(10.0f * 3.14159265f / 180.0f);
  // `written` grows only at a flush, so the size is tested in whole blocks: asking for 1.5 MiB
  // gives two blocks.
  for (std::uint64_t i = 0, written = 0; written < bytes; ++i) {
    block.push_back(inc::type::FeedPointAxis);
    block.push_back(12);
    PutFloats(block, {static_cast<float>(i % 100000) * 0.0125f, static_cast<float>((i / 7) % 5000) * 0.25f,
                      -static_cast<float>(i % 977) * 0.001f, i % 2 ? s : -s, 0.0f, c});
    if (block.size() >= kBlockBytes) {
      written += block.size();
      WriteBlock(file, block);
    }
  }
  WriteBlock(file, block);
  if (!file) throw std::runtime_error("cannot write the toolpath " + path.string());
}

}  // namespace quorlan::bench
