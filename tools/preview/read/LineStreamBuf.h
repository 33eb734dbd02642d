#pragma once
// An output stream buffer that hands everything written to it straight to an
// APT line joiner, so a conversion can write its APT text into a std::ostream
// and the preview reads the statements as they arrive, without the text ever
// being held whole.

#include <streambuf>

#include "tools/preview/read/AptLineJoiner.h"

namespace quorlan::preview {

class LineStreamBuf : public std::streambuf {
 public:
  explicit LineStreamBuf(AptLineJoiner& joiner) : joiner_(joiner) {}

 protected:
  std::streamsize xsputn(const char* data, std::streamsize size) override;
  int_type overflow(int_type c) override;

 private:
  AptLineJoiner& joiner_;
};

}  // namespace quorlan::preview
