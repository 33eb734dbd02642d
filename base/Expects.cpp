/*
 * Reports a broken precondition on stderr, then ends the process.
 */
#include "base/Expects.h"

#include <cstdio>
#include <cstdlib>

namespace quorlan {

void ExpectationFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: expectation failed: %s\n", file, line, condition);
  // Returning would be undefined behaviour: the header declares this [[noreturn]].
  std::abort();
}

}  // namespace quorlan
