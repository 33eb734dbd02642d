#!/usr/bin/env bash
# The one checked build: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, and libFuzzer's coverage in every library, so
# that the same tree runs the test suite under the sanitizers
# (scripts/run-tests.sh sanitize) and the fuzz targets (scripts/run-fuzz.sh).
#   scripts/build-sanitize.sh [-- TARGET...]     builds build-sanitize/
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build test sanitize
# Line tables are all that the sanitizers' reports need, and much lighter
# than full debugging information.
scripts/build.sh build-sanitize -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
  -DQUORLAN_SANITIZE=ON -DQUORLAN_BUILD_FUZZ=ON -DQUORLAN_WERROR=ON -DQUORLAN_BUILD_TESTS=ON \
  -DQUORLAN_BUILD_BENCH=OFF -DQUORLAN_CHECK_LAYER_HEADERS=OFF "$@"
