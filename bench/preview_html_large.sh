#!/usr/bin/env bash
# The interactive page of a large generated INC toolpath: its size, the peak
# resident memory and the time of quorlan-preview, through /usr/bin/time, and
# the page checked against its own data (preview_page_check: every move within
# the page's tolerance of the display move that stands for it, every display
# move's lines in the page's text).
#   bench/preview_html_large.sh [build-dir] [megabytes...]   (defaults: build, 100 1000)
# Each size needs that much free space in the temporary folder for the INC
# file, and about as much again for the page.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(100 1000)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%-8s %-12s %-14s %-12s %-10s %-12s %-12s %s\n' "INC MB" "moves" "display moves" "tolerance" "page MB" \
  "peak RSS MB" "CPU s" "wall s"
for mb in "${sizes[@]}"; do
  "$build/tools/preview/preview_large_toolpath" "$work/big.inc" "$mb" >/dev/null
  /usr/bin/time -f '%M %U %S %e' -o "$work/time" "$build/tools/preview/quorlan-preview" "$work/big.inc" \
    -o "$work/big.html" 2>"$work/stderr"
  read -r rss user system wall <"$work/time"
  moves=$(grep -o '"inputMoves":[0-9]*' "$work/big.html" | cut -d: -f2)
  display=$(grep -o '"moves":[0-9]*' "$work/big.html" | head -1 | cut -d: -f2)
  tolerance=$(grep -o '"tolerance":[^,]*' "$work/big.html" | head -1 | cut -d: -f2)
  page=$(stat -c %s "$work/big.html")
  awk -v mb="$mb" -v m="$moves" -v d="$display" -v t="$tolerance" -v p="$page" -v r="$rss" -v u="$user" \
    -v s="$system" -v w="$wall" \
    'BEGIN { printf "%-8s %-12s %-14s %-12s %-10.1f %-12.1f %-12.1f %.0f\n", mb, m, d, t, p / 1e6, r / 1024, u + s, w }'
  grep -o '"thinning":"[^"]*"' "$work/big.html" || true
  grep -o '"text":{[^}]*}' "$work/big.html" || true
  "$build/tools/preview/preview_page_check" "$work/big.html"
  rm -f "$work/big.inc" "$work/big.html"
done
