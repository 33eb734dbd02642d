#pragma once
// Stock, fixture and part descriptions (-STOCKDEF): one SET/ statement, and
// for an STL file its path in REMARK/ lines.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "apt/AptStreamOut.h"

namespace quorlan::writers {

/// A StockSetup or StockSetupExtended record: the same fields, the file name
/// at another offset.
struct StockSetupRecord {
  std::int32_t kind = 0;          ///< 1 stock, 2 fixture, 3 part
  std::int32_t shape = 0;         ///< 1 box, 2 cylinder, 3 STL file
  std::array<float, 6> values{};  ///< a box's two corners; a cylinder's origin in the first three
  float radius = 0;
  float length = 0;
  std::string fileName;  ///< up to 256 bytes, ending at the first NUL
};

/// The message of a record whose kind is not stock, fixture or part.
inline constexpr const char* kInvalidStockRecord = "Invalid stock record encountered";

/// Characters of an STL path per REMARK/ line; a full line ends in '+'.
inline constexpr std::size_t kStlPathChunk = 49;

/// SET/STOCK, SET/FIXTUR or SET/PART with BOX, DIAMTR or STL.
/// @throw context::InvalidValueError kInvalidStockRecord before anything is written
/// when the kind is not 1, 2 or 3.
void WriteStockSetup(apt::IAptStreamOut& out, int precision, const StockSetupRecord& record);

/// The path in chunks of 49 characters: each full chunk as `keyword` + chunk
/// + "+" (a text statement), then `keyword` and the remaining 0 to 48
/// characters as an ordinary statement.
void WriteStlPath(apt::IAptStreamOut& out, std::string_view keyword, std::string_view path);

}  // namespace quorlan::writers
