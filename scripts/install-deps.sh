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
