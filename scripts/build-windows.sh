#!/usr/bin/env bash
# Cross-builds the Windows programs (quorlan.exe with its dialog, incasm.exe,
# incdump.exe, quorlan-preview.exe for SVG) with Debian's mingw-w64, which it
# installs when missing.
#   scripts/build-windows.sh OUTDIR [extra cmake arguments...]
# The build tree is OUTDIR/build; the programs and the help page are copied
# to OUTDIR.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: scripts/build-windows.sh OUTDIR}
shift
if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 >/dev/null
fi
[ -f /usr/include/boost/version.hpp ] || scripts/install-deps.sh
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
cmake -S . -B "$out/build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORLAN_WERROR=ON -DQUORLAN_BUILD_BENCH=OFF "${launcher[@]}" "$@" >/dev/null
cmake --build "$out/build" -j"$(nproc)"
for program in app/quorlan.exe incasm.exe tools/incdump/incdump.exe tools/preview/quorlan-preview.exe; do
  x86_64-w64-mingw32-strip -o "$out/$(basename "$program")" "$out/build/$program"
done
mkdir -p "$out/Help"
cp app/help/quorlanINC_To_APT.htm "$out/Help/"
echo "Windows programs in $out: $(cd "$out" && ls ./*.exe | xargs)"
