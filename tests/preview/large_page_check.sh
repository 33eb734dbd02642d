#!/usr/bin/env bash
# A generated INC toolpath larger than the page's display bounds, through the
# real programs: quorlan-preview merges it within one tolerance, and
# preview_page_check reads the moves again from the page's own text and finds
# each within that tolerance of its display move, and every line in the page.
#   large_page_check.sh PREVIEW_LARGE_TOOLPATH QUORLAN_PREVIEW PREVIEW_PAGE_CHECK WORK_DIR [EMULATOR]
set -euo pipefail
generate=$1 preview=$2 check=$3 work=$4
shift 4
run=("$@")
rm -rf "$work"
mkdir -p "$work"
cd "$work"
# 8 MB: about 450,000 moves, past the 200,000 display moves a page holds.
"${run[@]}" "$generate" big.inc 8 >/dev/null
"${run[@]}" "$preview" big.inc -o big.html 2>preview.txt
grep -q '"thinned":true' big.html
grep -q '"encoding":"gzip","whole":true' big.html
grep -q '"lastResortLine":0' big.html
"${run[@]}" "$check" big.html
