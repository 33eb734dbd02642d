#!/usr/bin/env bash
# Sets up what the example needs, builds only the converter and the
# assembler, converts the bundled example and shows the APT result.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build
scripts/build.sh build -DQUORLAN_BUILD_TESTS=OFF -DQUORLAN_BUILD_BENCH=OFF -- quorlan incasm
build/incasm examples/part.incasm build/part.inc
build/app/quorlan -I build/part.inc -O build/part.apt
echo "quorlan wrote build/part.apt (from build/part.inc):" >&2
cat build/part.apt
