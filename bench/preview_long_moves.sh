#!/usr/bin/env bash
# Times quorlan-preview on long moves: every move crosses the whole part
# (a star of chords through a 200 mm circle, feed and rapid alternating in
# runs), so each segment covers hundreds of pixels in every view. For the
# cost per length drawn, the same part is also drawn as short moves: a
# zigzag of 1 mm steps over the same circle, at the same scale.
#   bench/preview_long_moves.sh [build-dir] [moves]   (defaults: build, 120000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
moves=${2:-120000}
preview="$build/tools/preview/quorlan-preview"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v n="$moves" 'BEGIN {
  print "UNITS/MM"; print "LOADTL/1"; print "FEDRAT/MMPM,2000"
  for (i = 0; i < n; i++) {
    a = i * 2.39996323;  # the golden angle: the chords never repeat
    if (i % 50 == 0) print (i % 100 == 0 ? "RAPD1/" : "RAPD0/")
    printf "GOTO/%.4f,%.4f,%.4f\n", 100 * cos(a), 100 * sin(a), -5 + 5 * sin(i / 900.0)
  }
}' >"$work/long.apt"
awk -v n="$moves" 'BEGIN {
  print "UNITS/MM"; print "LOADTL/1"; print "FEDRAT/MMPM,2000"
  print "GOTO/-100,0,0"; print "GOTO/100,0,0"  # the same extents as the star
  for (i = 0; i < n; i++) printf "GOTO/%.4f,%.4f,0\n", -100 + (i % 200), (int(i / 200) % 200) - 100 + (i % 2) * 0.8
}' >"$work/short.apt"

for input in long short; do
  awk -v name="$input" 'BEGIN { FS = "[/,]" } /^GOTO/ { if (n++) s += sqrt(($2-x)^2 + ($3-y)^2 + ($4-z)^2); x = $2; y = $3; z = $4 }
    END { printf "%s: %d moves, %.0f mm of path\n", name, n, s }' "$work/$input.apt"
  for picture in svg png html; do
    /usr/bin/time -f "  $picture: %U s user, %S s system, %e s wall, %M KB peak" \
      "$preview" "$work/$input.apt" -o "$work/$input.$picture" 2>&1 >/dev/null | grep -v '^wrote\|^passed\|XDG_RUNTIME'
  done
done
