#!/usr/bin/env bash
# Installs what building and testing needs, from Debian's packages. Runs as
# root on Debian 12; installs only what is missing, so it is quick to repeat.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libboost-iostreams-dev
  qt6-base-dev qt6-translations-l10n libxcb1-dev
  libgtest-dev libgmock-dev googletest
  libbenchmark-dev
  xvfb xauth
  time
  parallel
  chromium
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser test of the interactive preview page drives Chromium with
# puppeteer-core from the npm registry (viewer/tests/package-lock.json).
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  echo "Installing: nodejs npm"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends nodejs npm
fi
viewer_tests="$(cd "$(dirname "$0")/../viewer/tests" && pwd)"
if [ ! -f "$viewer_tests/node_modules/.package-lock.json" ] ||
   [ "$viewer_tests/package-lock.json" -nt "$viewer_tests/node_modules/.package-lock.json" ]; then
  echo "Installing the browser test's npm packages in viewer/tests"
  npm ci --prefix "$viewer_tests" --no-audit --no-fund --loglevel=error
fi
