#!/usr/bin/env bash
# Sets everything up, converts the bundled example and shows the APT result.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build -DQUORLAN_BUILD_TESTS=OFF -DQUORLAN_BUILD_BENCH=OFF
build/incasm examples/part.incasm build/part.inc
build/app/quorlan -I build/part.inc -O build/part.apt
echo "quorlan wrote build/part.apt (from build/part.inc):" >&2
cat build/part.apt
