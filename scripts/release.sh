#!/usr/bin/env bash
# Builds the release files into OUTDIR:
#   quorlan-<version>-windows-x64.zip  the Windows programs, the help page and
#                                      a short README for Windows users
#   quorlan_<version>_amd64.deb        the Linux programs, the help page and
#                                      the desktop entry (cpack -G DEB)
#   scripts/release.sh OUTDIR [WINDOWS_BUILD]
# WINDOWS_BUILD: a folder that scripts/build-windows.sh has filled already
# (CI passes the one its Windows tests ran from), so it is not built twice.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: scripts/release.sh OUTDIR}
mkdir -p "$out"
out=$(cd "$out" && pwd)
version=$(sed -n 's/^project(Quorlan VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# Linux: the Debian package.
scripts/install-deps.sh
dpkg-query -W -f='${Status}' dpkg-dev 2>/dev/null | grep -q "install ok installed" || {
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq --no-install-recommends dpkg-dev file >/dev/null
}
scripts/build.sh "$out/linux" -DQUORLAN_BUILD_TESTS=OFF -DQUORLAN_BUILD_BENCH=OFF -DQUORLAN_WERROR=ON \
  -DCMAKE_INSTALL_PREFIX=/usr
(cd "$out/linux" && cpack -G DEB >/dev/null)
cp "$out"/linux/quorlan_*.deb "$out/"

# Windows: the zip.
windows=${2:-}
if [ -z "$windows" ]; then
  windows="$out/windows"
  scripts/build-windows.sh "$windows" -DQUORLAN_BUILD_TESTS=OFF
fi
name="quorlan-$version-windows-x64"
rm -rf "${out:?}/$name" "$out/$name.zip"
mkdir -p "$out/$name/Help"
for program in quorlan incasm incdump quorlan-preview; do cp "$windows/$program.exe" "$out/$name/"; done
cp app/help/quorlanINC_To_APT.htm "$out/$name/Help/"
cp packaging/README-Windows.txt "$out/$name/README.txt"
(cd "$out" && python3 -m zipfile -c "$name.zip" "$name")
echo "release files in $out:"
(cd "$out" && ls -1 ./*.deb ./*.zip)
