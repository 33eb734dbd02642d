/*
 * Writes three integers as one operation statement, in the order given and without checking them.
 */
#include "writers/cycles/Operation.h"

#include "apt/Statement.h"

void WriteOperation(quorlan::IAptStreamOut& out, std::int32_t type, std::int32_t second, std::int32_t third) {
  quorlan::Statement line(quorlan::kWithoutReals);
  line << "OPERTN/" << type << ',' << second << ',' << third;
  out.Write(line);
}
