// Writes a large INC toolpath for measuring the preview: a zigzag raster
// finish over a wavy surface, 20000 points a pass, every third pass in 5-axis
// form with the surface normal as tool axis, rapids between the passes. The
// file grows pass by pass until it reaches the size asked for.
//   preview_large_toolpath OUT.inc MEGABYTES [--tool]

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "inc/RecordTypes.h"
#include "tools/incasm/Assembler.h"

namespace quorlan::preview {
namespace {

constexpr int kPointsPerPass = 20000;
constexpr double kStepX = 0.01;
constexpr double kStepover = 0.05;

void PutFloats(std::vector<std::uint8_t>& out, std::initializer_list<double> values) {
  for (double v : values) {
    const auto f = static_cast<float>(v);
    std::uint8_t raw[4];
    std::memcpy(raw, &f, 4);
    out.insert(out.end(), raw, raw + 4);
  }
}

void PutPoint(std::vector<std::uint8_t>& out, std::uint8_t type, double x, double y, double z) {
  out.push_back(type);
  out.push_back(6);
  PutFloats(out, {x, y, z});
}

void PutPointAxis(std::vector<std::uint8_t>& out, std::uint8_t type, double x, double y, double z, double i, double j,
                  double k) {
  out.push_back(type);
  out.push_back(12);
  PutFloats(out, {x, y, z, i, j, k});
}

double Height(double x, double y) { return 2 * std::sin(x / 7) * std::cos(y / 9) - 5; }

void Pass(std::vector<std::uint8_t>& out, int pass) {
  const double y = pass * kStepover;
  const bool fiveAxis = pass % 3 == 2;
  const bool forward = pass % 2 == 0;
  const double startX = forward ? 0 : (kPointsPerPass - 1) * kStepX;
  PutPoint(out, inc::type::RapidPoint, startX, y, 10);
  for (int n = 0; n < kPointsPerPass; ++n) {
    const double x = (forward ? n : kPointsPerPass - 1 - n) * kStepX;
    const double z = Height(x, y);
    if (!fiveAxis) {
      PutPoint(out, inc::type::FeedPoint, x, y, z);
      continue;
    }
    // The normal of z = h(x, y): (-dh/dx, -dh/dy, 1), normalised.
    const double dx = 2.0 / 7 * std::cos(x / 7) * std::cos(y / 9);
    const double dy = -2.0 / 9 * std::sin(x / 7) * std::sin(y / 9);
    const double length = std::sqrt(dx * dx + dy * dy + 1);
    PutPointAxis(out, inc::type::FeedPointAxis, x, y, z, -dx / length, -dy / length, 1 / length);
  }
  PutPoint(out, inc::type::RapidPoint, forward ? (kPointsPerPass - 1) * kStepX : 0, y, 10);
}

int RunProgram(int argc, char** argv) {
  const bool withTool = argc == 4 && std::string(argv[3]) == "--tool";
  if (argc != 3 && !withTool) {
    std::cerr << "usage: preview_large_toolpath OUT.inc MEGABYTES [--tool]\n";
    return 2;
  }
  const std::uint64_t target = std::strtoull(argv[2], nullptr, 10) * 1000 * 1000;
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  // The file opens with a tool change, so the converter's lookahead scans for
  // the part name stop there. With --tool an operation and a tool definition
  // come first as in a CAM system's file; one of the converter's lookahead
  // scans then reads to the end of the file once, which maps all of it.
  std::vector<std::uint8_t> block = incasm::Assemble(
      std::string("header\nText \"LARGE RASTER\"\n") +
      (withTool ? "Operation 5\n"
                  "ToolDefinition kind=0 library=31 desc=\"Ball mill 6mm\" flutes=2 corner=3 radius=3 clear=4 tip=0 "
                  "height=20\n"
                : "") +
      "ToolChange tool=7 offset=7 toollength=80 units=1 spindle=10000 coolant=1 select=7\n"
      "CuttingFeed 2500\nMultaxOn\n");
  std::uint64_t written = 0;
  for (int pass = 0; written + block.size() < target; ++pass) {
    Pass(block, pass);
    file.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
    written += block.size();
    block.clear();
  }
  block = incasm::Assemble("MultaxOff\nStop\n");
  file.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
  if (!file) {
    std::cerr << "cannot write " << argv[1] << "\n";
    return 1;
  }
  std::cout << argv[1] << ": " << written << " bytes\n";
  return 0;
}

}  // namespace
}  // namespace quorlan::preview

int main(int argc, char** argv) { return quorlan::preview::RunProgram(argc, argv); }
