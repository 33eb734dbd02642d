/*
 * Writes three integers as one OPERTN/ statement, which needs no decimal precision because it
 * holds no reals.
 */
#include "writers/cycles/Operation.h"

#include "apt/Statement.h"

namespace quorlan::writers {

void WriteOperation(apt::IAptStreamOut& out, std::int32_t type, std::int32_t second, std::int32_t third) {
  apt::Statement line(apt::kWithoutReals);
  line << "OPERTN/" << type << ',' << second << ',' << third;
  out.Write(line);
}

}  // namespace quorlan::writers
