#pragma once
// Stock, fixture and part descriptions (-STOCKDEF): one SET/ statement, and
// for an STL file its path in REMARK/ lines.

#include <string_view>

#include "apt/AptStreamOut.h"
#include "writers/auxiliary/AuxiliaryRecords.h"

/// The message of a record whose kind is not stock, fixture or part.
inline constexpr const char* kInvalidStockRecord = "Invalid stock record encountered";

/// Characters of an STL path per REMARK/ line; a full line ends in '+'.
inline constexpr std::size_t kStlPathChunk = 49;

/// SET/STOCK, SET/FIXTUR or SET/PART with BOX, DIAMTR or STL.
/// @throw std::runtime_error kInvalidStockRecord before anything is written
/// when the kind is not 1, 2 or 3.
void WriteStockSetup(quorlan::IAptStreamOut& out, int precision, const StockSetupRecord& record);

/// The path in chunks of 49 characters: each full chunk as `keyword` + chunk
/// + "+" (a text statement), then `keyword` and the remaining 0 to 48
/// characters as an ordinary statement.
void WriteStlPath(quorlan::IAptStreamOut& out, std::string_view keyword, std::string_view path);
