#!/usr/bin/env bash
# Installs what building and testing needs, from Debian's packages (and the
# browser test's npm packages). Runs as root on Debian 12; installs only what
# is missing, so it is quick to repeat.
#   scripts/install-deps.sh [GROUP...]     default: build test
# Groups:
#   build     compilers, CMake, ccache, Boost, zlib, Qt 6: the programs alone
#   test      GoogleTest, Google Benchmark, Xvfb, GNU parallel, Chromium,
#             node and puppeteer-core (viewer/tests): the whole native suite
#   sanitize  clang with its sanitizer and libFuzzer runtimes
#   windows   mingw-w64 with its zlib, wine, Xvfb, GoogleTest's sources (built for Windows)
#   release   dpkg-dev and file (cpack's Debian package), nsis (the Windows installer)
#   format    clang-format
#   names     clang-tidy (scripts/check-names.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

[ $# -gt 0 ] || set -- build test
packages=()
node=0
for group in "$@"; do
  case "$group" in
    build) packages+=(build-essential cmake pkg-config ccache libboost-iostreams-dev zlib1g-dev
                      qt6-base-dev qt6-translations-l10n libxcb1-dev) ;;
    test) packages+=(libgtest-dev libgmock-dev googletest libbenchmark-dev xvfb xauth time parallel chromium)
          node=1 ;;
    sanitize) packages+=(clang libclang-rt-14-dev) ;;
    windows) packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev wine wine64 xvfb xauth
                        googletest) ;;
    release) packages+=(dpkg-dev file nsis) ;;
    format) packages+=(clang-format) ;;
    names) packages+=(clang-tidy) ;;
    *) echo "install-deps.sh: unknown group \"$group\" (build, test, sanitize, windows, release, format, names)" >&2
       exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ $node = 1 ]; then
  command -v node >/dev/null 2>&1 || missing+=(nodejs)
  command -v npm >/dev/null 2>&1 || missing+=(npm)
fi
if [ ${#missing[@]} -gt 0 ]; then
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The browser test of the interactive preview page drives Chromium with
# puppeteer-core from the npm registry (viewer/tests/package-lock.json).
if [ $node = 1 ]; then
  viewer_tests="$PWD/viewer/tests"
  if [ ! -f "$viewer_tests/node_modules/.package-lock.json" ] ||
     [ "$viewer_tests/package-lock.json" -nt "$viewer_tests/node_modules/.package-lock.json" ]; then
    echo "Installing the browser test's npm packages in viewer/tests"
    npm ci --prefix "$viewer_tests" --no-audit --no-fund --loglevel=error
  fi
fi
