#!/usr/bin/env bash
# Lays out the files a Windows user gets, as the zip and the installer hold
# them: the four programs, the help page in Help\, README.txt and the
# licence notices in Lizenzen\, every text file with CR LF line ends.
#   scripts/stage-windows.sh WINDOWS_BUILD STAGE
# WINDOWS_BUILD is a folder that scripts/build-windows.sh has filled; STAGE
# is made anew. The toolchain's licences are taken from the Debian packages
# the programs were built with, so they match what the programs contain.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/stage-windows.sh WINDOWS_BUILD STAGE}
stage=${2:?usage: scripts/stage-windows.sh WINDOWS_BUILD STAGE}
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }

rm -rf "$stage"
mkdir -p "$stage/Help" "$stage/Lizenzen"
for program in quorlan incasm incdump quorlan-preview; do cp "$build/$program.exe" "$stage/"; done
cp app/help/quorlanINC_To_APT.htm "$stage/Help/"
crlf packaging/windows/README.txt "$stage/README.txt"
licences=$stage/Lizenzen
crlf packaging/windows/THIRD-PARTY-NOTICES.txt "$licences/THIRD-PARTY-NOTICES.txt"
crlf /usr/share/doc/mingw-w64-common/copyright "$licences/mingw-w64-runtime.txt"
crlf /usr/share/doc/gcc-mingw-w64-base/copyright "$licences/gcc-runtime.txt"
crlf /usr/share/common-licenses/GPL-3 "$licences/GPL-3.txt"
crlf packaging/windows/zlib.txt "$licences/zlib.txt"
crlf viewer/third_party/three/LICENSE "$licences/three.js.txt"
