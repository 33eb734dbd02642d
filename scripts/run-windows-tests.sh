#!/usr/bin/env bash
# Cross-builds the Windows programs and their tests (scripts/build-windows.sh)
# and runs the tests under wine, inside Xvfb for the dialog: the core, driver,
# writer and golden tests, the program's own runs, the Win32 dialog. Installs
# wine and Xvfb from Debian when missing. Also converts the example part with
# quorlan.exe and compares the APT bytes with the Linux build's (build/).
#   scripts/run-windows-tests.sh [OUTDIR]     default build-windows
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-windows}
missing=()
for p in wine wine64 xvfb xauth; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
scripts/build-windows.sh "$out" -DQUORLAN_BUILD_TESTS=ON
out=$(cd "$out" && pwd)

# One wine prefix for the whole run, its server kept alive between the many
# short runs, wine's own messages off standard error.
export WINEPREFIX="$out/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1 || true
wineserver -p 600 || true  # already running is fine

status=0
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir "$out/build" --output-on-failure -j"$(nproc)" --timeout 300 || status=$?

# The example part through the Windows programs, byte for byte as on Linux.
example=$(mktemp -d)
trap 'rm -rf "$example"' EXIT
# Neither run takes values that the tests left remembered.
wine reg delete 'HKCU\Software\TALMIRCO\Quorlan\Settings' /f >/dev/null 2>&1 || true
wine "$out/incasm.exe" examples/part.incasm "$example/part.inc"
wine "$out/quorlan.exe" -I "$example/part.inc" -O "$example/part-windows.apt" -NOSAVE
if [ -x build/incasm ] && [ -x build/app/quorlan ]; then
  XDG_CONFIG_HOME="$example/config" build/app/quorlan -I "$example/part.inc" -O "$example/part-linux.apt" -NOSAVE
  if cmp "$example/part-windows.apt" "$example/part-linux.apt"; then
    echo "example part: quorlan.exe wrote the same APT bytes as the Linux build"
  else
    echo "example part: the APT files of Windows and Linux differ" >&2
    status=1
  fi
fi
wineserver -k || true
exit "$status"
