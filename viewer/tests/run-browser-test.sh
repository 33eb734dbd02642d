#!/usr/bin/env bash
# The browser test, as ctest runs it: makes the example part, a part in two
# set-ups and a file with hostile texts, converts them with -LINEMAP, writes
# their pages with quorlan-preview and opens them in headless Chromium.
#   run-browser-test.sh QUORLAN QUORLAN_PREVIEW INCASM INCDUMP LARGE_TOOLPATH SOURCE_DIR WORK_DIR [SCREENSHOT.png]
# LARGE_TOOLPATH is preview_large_toolpath, which writes the file of over a million moves.
# Exits 77 (skipped) with the reason when Chromium, node or puppeteer-core is
# missing; scripts/install-deps.sh installs all three.
# CI sets QUORLAN_REQUIRE_BROWSER_TEST=1, so that a missing piece fails there
# instead of passing unseen.
set -euo pipefail
skip() {
  echo "skipped: $1"
  [ "${QUORLAN_REQUIRE_BROWSER_TEST:-0}" = 1 ] && exit 1
  exit 77
}
quorlan=$1 preview=$2 incasm=$3 incdump=$4 large=$5 source=$6 work=$7 screenshot=${8:-}
tests="$source/viewer/tests"
if [ ! -x /usr/bin/chromium ]; then
  skip "/usr/bin/chromium is missing (scripts/install-deps.sh installs Debian's chromium)"
fi
if ! command -v node >/dev/null 2>&1; then
  skip "node is missing (scripts/install-deps.sh installs it)"
fi
if [ ! -d "$tests/node_modules/puppeteer-core" ]; then
  skip "puppeteer-core is not installed in $tests (scripts/install-deps.sh runs npm ci there)"
fi
rm -rf "$work"
mkdir -p "$work"
cd "$work"
"$incasm" "$source/examples/part.incasm" part.inc
"$incasm" "$tests/fixtures/two-setups.incasm" two.inc
cp two.inc two-narrow.inc
"$quorlan" -I part.inc -O part.apt -NOSAVE -LINEMAP
"$quorlan" -I two.inc -O two.apt -NOSAVE -LINEMAP
"$quorlan" -I two-narrow.inc -O two-narrow.apt -NOSAVE -LINEMAP -WIDTH 40
"$preview" part.inc -o part.html 2>/dev/null
"$preview" two.inc -o two.html 2>/dev/null
"$preview" two-narrow.inc -o two-narrow.html -WIDTH 40 2>/dev/null
for apt in hostile far-from-origin arcs-counter-clockwise arcs-clockwise no-units; do
  cp "$tests/fixtures/$apt.apt" "$apt.apt"
  "$preview" "$apt.apt" -o "$apt.html" 2>/dev/null
done
# About 220,000 and 1.1 million moves (4 and 20 MB of INC), over the page's
# 200,000 display moves; their texts go in as gzip, the larger one long enough
# for the page to unpack it by stretches.
for size in medium:4 large:20; do
  "$large" "${size%:*}.inc" "${size#*:}" >/dev/null
  "$preview" "${size%:*}.inc" -o "${size%:*}.html" 2>/dev/null
  rm "${size%:*}.inc"
done
# 110,000 drill points, each a cycle point and a hole: more display moves than the page holds,
# which no tolerance can merge.
awk 'BEGIN { print "UNITS/MM"; print "LOADTL/1"; print "GOTO/0,0,10"; print "CYCLE/DRILL,FEDTO,-5,MMPM,100,RTRCTO,5"
  for (i = 0; i < 110000; ++i) printf "GOTO/%d,%d,0\n", i % 300, int(i / 300); print "CYCLE/OFF"; print "FINI" }' >holes.apt
"$preview" holes.apt -o holes.html 2>/dev/null
exec node "$tests/browser-test.mjs" "$work" "$incdump" ${screenshot:+"$screenshot"}
