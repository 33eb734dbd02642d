#!/usr/bin/env bash
# Sets everything up, builds and runs the whole test suite.
#   scripts/run-tests.sh            normal build (build/)
#   scripts/run-tests.sh sanitize   clang with AddressSanitizer and
#                                   UndefinedBehaviorSanitizer (build-sanitize/,
#                                   which also holds the fuzz targets)
# Compiler warnings are errors in both.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "sanitize" ]; then
  dir=build-sanitize
  scripts/build-sanitize.sh
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  dir=build
  scripts/install-deps.sh build test
  scripts/build.sh "$dir" -DQUORLAN_SANITIZE=OFF -DQUORLAN_WERROR=ON -DQUORLAN_BUILD_TESTS=ON -DQUORLAN_BUILD_BENCH=ON
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
