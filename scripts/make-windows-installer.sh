#!/usr/bin/env bash
# Builds the Windows installer with Debian's NSIS (makensis, installed when
# missing) from a folder that scripts/stage-windows.sh laid out.
#   scripts/make-windows-installer.sh STAGE OUTFILE
set -euo pipefail
cd "$(dirname "$0")/.."
stage=${1:?usage: scripts/make-windows-installer.sh STAGE OUTFILE}
outfile=${2:?usage: scripts/make-windows-installer.sh STAGE OUTFILE}
scripts/install-deps.sh release
version=$(sed -n 's/^project(Quorlan VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
stage=$(cd "$stage" && pwd)
mkdir -p "$(dirname "$outfile")"
outfile=$(cd "$(dirname "$outfile")" && pwd)/$(basename "$outfile")
# The installer's own icon is the program's.
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DICON="$PWD/app/resources/quorlan.ico" \
  -DOUTFILE="$outfile" packaging/windows/quorlan.nsi
echo "Windows installer: $outfile"
