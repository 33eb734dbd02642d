#!/usr/bin/env bash
# Cross-builds the Windows programs (quorlan.exe with its dialog, incasm.exe,
# incdump.exe, quorlan-preview.exe for SVG) with Debian's mingw-w64, which it
# installs when missing.
#   scripts/build-windows.sh OUTDIR [extra cmake arguments...]
# The build tree is OUTDIR/build; the programs and the help page are copied
# to OUTDIR. The objects carry no debugging information (the programs are
# stripped anyway, and -g changes no code); the layer headers are checked by
# the native build alone.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: scripts/build-windows.sh OUTDIR}
shift
scripts/install-deps.sh build windows
mkdir -p "$out"
out=$(cd "$out" && pwd)
scripts/build.sh "$out/build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DQUORLAN_CHECK_LAYER_HEADERS=OFF \
  -DQUORLAN_WERROR=ON -DQUORLAN_BUILD_BENCH=OFF "$@"
for program in app/quorlan.exe incasm.exe tools/incdump/incdump.exe tools/preview/quorlan-preview.exe; do
  x86_64-w64-mingw32-strip -o "$out/$(basename "$program")" "$out/build/$program"
done
mkdir -p "$out/Help"
cp app/help/quorlanINC_To_APT.htm "$out/Help/"
echo "Windows programs in $out: $(cd "$out" && ls ./*.exe | xargs)"
