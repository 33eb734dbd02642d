#!/usr/bin/env bash
# Times incdump on a generated mixed 3- and 5-axis toolpath (the preview's
# large-file generator), against the converter on the same file, and checks
# that the dump still assembles into the same bytes.
#   bench/incdump_speed.sh [build-dir] [megabytes]   (defaults: build, 100)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
megabytes=${2:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/tools/preview/preview_large_toolpath" "$work/big.inc" "$megabytes" >/dev/null
bytes=$(stat -c %s "$work/big.inc")
rate() { awk -v b="$bytes" -v t="$1" 'BEGIN { printf "%.0f MB/s", b / 1e6 / t }'; }
timed() {  # prints user+system seconds of the command
  /usr/bin/time -f "%U %S" "$@" 2>&1 >/dev/null | tail -n 1 | awk '{ print $1 + $2 }'
}
echo "$((bytes / 1000000)) MB of INC"
dump=$(timed sh -c "\"\$0\" \"\$1\" > \"\$2\"" "$build/tools/incdump/incdump" "$work/big.inc" "$work/big.txt")
echo "  incdump:  ${dump} s CPU, $(rate "$dump")"
convert=$(timed "$build/app/quorlan" -I "$work/big.inc" -O "$work/big.apt" -NOSAVE)
echo "  quorlan:  ${convert} s CPU, $(rate "$convert")"
"$build/incasm" "$work/big.txt" "$work/back.inc"
cmp "$work/big.inc" "$work/back.inc" && echo "  the dump assembles into the same bytes"
