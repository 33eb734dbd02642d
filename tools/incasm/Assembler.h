#pragma once
// The fixture assembler: turns a readable text description of an INC file
// into its bytes. One statement per line; '#' starts a comment.
//
//   header                               the valid 94-byte header
//   header magic=-6425 version=301 size=94   a deliberately wrong one
//   raw E7 E6 2E01                       bytes as they are
//   record <code|Name> [length=<words>] <value>...
//       values: i8: u8: i16: u16: i32: u32: f32: f64: (e.g. f32:10.5),
//       f32bits: f64bits: (a float by its bit pattern, e.g. f32bits:7FC00001),
//       hex:0102ff, text:"ABC" (as is), text40:"ABC" (NUL-padded to 40 bytes),
//       zeros:12. Without length= an odd payload is padded with one zero byte
//       and the length byte is the payload's word count.
//   <FormName> <arguments>               a named record form (see Forms.h)
//   repeat <count> <statement>           the statement's bytes count times (at most 64 MiB)

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorlan::incasm {

class AssembleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// @throw AssembleError naming the line and what is wrong with it.
std::vector<std::uint8_t> Assemble(std::string_view source);

/// Splits a line into words; a double-quoted part (with \" \\ \n \r \t \0 \xHH escapes)
/// stays one word and keeps its quotes.
std::vector<std::string> SplitWords(std::string_view line);

}  // namespace quorlan::incasm
