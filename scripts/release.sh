#!/usr/bin/env bash
# Makes the release files in OUTDIR:
#   quorlan-<version>-windows-x64.zip  the Windows programs, the help page, a
#                                      short README for Windows users and the
#                                      licence notices (scripts/stage-windows.sh)
#   quorlan-<version>-setup.exe        the same files as a Windows installer
#                                      (NSIS: packaging/windows/quorlan.nsi)
#   quorlan_<version>_amd64.deb        the Linux programs, the help page and
#                                      the desktop entry (cpack -G DEB)
#   scripts/release.sh OUTDIR [WINDOWS_BUILD]
# The Debian package comes from the native build the tests run in (build/,
# made by scripts/run-tests.sh; built here when it is missing), so nothing
# is compiled twice. WINDOWS_BUILD: a folder that scripts/build-windows.sh
# has filled already (CI passes the one its Windows tests ran from).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: scripts/release.sh OUTDIR}
mkdir -p "$out"
out=$(cd "$out" && pwd)
version=$(sed -n 's/^project(Quorlan VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# Linux: the Debian package, from build/ (cpack strips the programs).
scripts/install-deps.sh build test release
if [ ! -f build/CMakeCache.txt ]; then
  scripts/build.sh build -DQUORLAN_SANITIZE=OFF -DQUORLAN_WERROR=ON -DQUORLAN_BUILD_TESTS=ON -DQUORLAN_BUILD_BENCH=ON
fi
rm -f build/quorlan_*.deb
(cd build && cpack -G DEB -B "$out/linux" >/dev/null)
cp "$out"/linux/quorlan_*.deb "$out/"

# Windows: the zip and the installer, of the same files.
windows=${2:-}
if [ -z "$windows" ]; then
  windows="$out/windows"
  scripts/build-windows.sh "$windows" -DQUORLAN_BUILD_TESTS=OFF
fi
name="quorlan-$version-windows-x64"
rm -f "$out/$name.zip" "$out/quorlan-$version-setup.exe"
scripts/stage-windows.sh "$windows" "$out/$name"
(cd "$out" && python3 -m zipfile -c "$name.zip" "$name")
scripts/make-windows-installer.sh "$out/$name" "$out/quorlan-$version-setup.exe" >/dev/null
echo "release files in $out:"
(cd "$out" && ls -1 ./*.deb ./*.zip ./*-setup.exe)
