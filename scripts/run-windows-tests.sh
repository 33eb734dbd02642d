#!/usr/bin/env bash
# Cross-builds the Windows programs and their tests (scripts/build-windows.sh)
# and runs the tests under wine, inside Xvfb for the dialog: the core, driver,
# writer and golden tests, the program's own runs, the Win32 dialog. Installs
# wine and Xvfb from Debian when missing. Also makes the example part's files
# with the Windows programs and compares them byte for byte with the Linux
# build's (build/, which scripts/run-tests.sh makes).
#   scripts/run-windows-tests.sh [OUTDIR]     default build-windows
# Last, the installer's round trip: built from these programs, installed
# silently, a conversion with the installed program, uninstalled without a
# trace (tests/win32/installer-round-trip.sh).
# With QUORLAN_SCREENSHOTS=FOLDER the dialog tests also leave their pictures
# there: the options dialog, the About box and the installer's page
# (options-dialog-windows.png, about-box-windows.png, installer-windows.png;
# the README's are made with QUORLAN_SCREENSHOTS=docs).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-windows}
scripts/install-deps.sh build windows
scripts/build-windows.sh "$out" -DQUORLAN_BUILD_TESTS=ON
out=$(cd "$out" && pwd)
started=$SECONDS
work=$(mktemp -d)
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -z "${xvfb:-}" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# The files a user gets, and the installer made from them (for the round
# trip at the end, and for the installer's picture).
scripts/stage-windows.sh "$out" "$work/stage"
scripts/make-windows-installer.sh "$work/stage" "$work/quorlan-setup.exe" >/dev/null

# One X server (Xvfb) for everything that starts wine: the first wine
# program starts wine's desktop process, which then serves every later one,
# so a first start without a display leaves every dialog without one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

# One wine prefix for the whole run, its server kept alive between the many
# short runs, wine's own messages off standard error.
export WINEPREFIX="$out/wineprefix"
export WINEDEBUG=-all
# No menu entries of the host for the Start-menu entries that the installer makes.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wineboot -i >/dev/null 2>&1 || true
wineserver -p 600 || true  # already running is fine
# Xvfb has no window manager: wine draws the windows' frames and captions itself.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
# Wine's desktop process goes a few seconds after the last window has gone,
# and while it is not there every console program that a test starts
# without a console costs half a second or more (the shifted goldens took
# four minutes instead of ten seconds): a hidden window holds it for the
# whole run (ended with the wine server).
wine "$out/build/tests/keep_desktop_alive.exe" >/dev/null 2>&1 &

if [ -n "${QUORLAN_SCREENSHOTS:-}" ]; then
  mkdir -p "$QUORLAN_SCREENSHOTS"
  QUORLAN_SCREENSHOT_DIR=$(winepath -w "$work")
  QUORLAN_INSTALLER=$(winepath -w "$work/quorlan-setup.exe")
  export QUORLAN_SCREENSHOT_DIR QUORLAN_INSTALLER
fi
status=0
ctest --test-dir "$out/build" --output-on-failure -j"$(nproc)" --timeout 300 || status=$?
if [ -n "${QUORLAN_SCREENSHOTS:-}" ]; then
  for picture in options-dialog-windows about-box-windows installer-windows; do
    python3 scripts/bmp-to-png.py "$work/$picture.bmp" "$QUORLAN_SCREENSHOTS/$picture.png"
  done
fi

# The example part through the Windows programs, each file byte for byte as
# the Linux build (build/) writes it: the INC file, the APT file and its line
# map, the dump, the picture and the interactive page.
example=$work/example
mkdir -p "$example/windows" "$example/linux"
# Neither run takes values that the tests left remembered.
wine reg delete 'HKCU\Software\TALMIRCO\Quorlan\Settings' /f >/dev/null 2>&1 || true
export XDG_CONFIG_HOME="$example/config"
make_files() {  # FOLDER RUNNER INCASM QUORLAN INCDUMP PREVIEW (RUNNER: wine, or "" for Linux's own programs)
  local folder=$1 incasm=$3 quorlan=$4 incdump=$5 preview=$6
  local -a run=()
  [ -z "$2" ] || run=("$2")
  (
    cd "$folder"
    "${run[@]}" "$incasm" ../examples/part.incasm part.inc
    "${run[@]}" "$quorlan" -I part.inc -O part.apt -NOSAVE -LINEMAP
    "${run[@]}" "$incdump" part.inc >part.txt
    "${run[@]}" "$preview" part.inc -o part.svg 2>/dev/null
    "${run[@]}" "$preview" part.inc -o part.html 2>/dev/null
  )
}
ln -s "$PWD/examples" "$example/examples"
make_files "$example/windows" wine "$out/incasm.exe" "$out/quorlan.exe" "$out/incdump.exe" "$out/quorlan-preview.exe"
if [ -x build/incasm ] && [ -x build/app/quorlan ] && [ -x build/tools/preview/quorlan-preview ]; then
  make_files "$example/linux" "" "$PWD/build/incasm" "$PWD/build/app/quorlan" "$PWD/build/tools/incdump/incdump" \
    "$PWD/build/tools/preview/quorlan-preview"
  for file in part.inc part.apt part.apt.linemap part.txt part.svg part.html; do
    if cmp "$example/windows/$file" "$example/linux/$file"; then
      echo "example part: $file is the same from the Windows and the Linux programs"
    else
      echo "example part: $file differs between the Windows and the Linux programs" >&2
      status=1
    fi
  done
else
  echo "example part: no Linux build in build/ to compare with (scripts/run-tests.sh makes it)" >&2
  status=1
fi

# The installer's round trip, with the example part's APT file from Linux.
installer_started=$SECONDS
if [ -f "$example/linux/part.apt" ]; then
  bash tests/win32/installer-round-trip.sh "$work/quorlan-setup.exe" "$example/windows/part.inc" \
    "$example/linux/part.apt" || status=1
else
  echo "installer round trip: no APT file from the Linux build to compare with" >&2
  status=1
fi
echo "installer round trip: $((SECONDS - installer_started)) s"
echo "Windows tests under wine: $((SECONDS - started)) s (the build before them not counted)"
exit "$status"
