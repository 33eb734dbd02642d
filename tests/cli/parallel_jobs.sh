#!/usr/bin/env bash
# Spreads single-file conversions over GNU parallel as docs/batch-jobs.md shows and
# checks what makes that safe: one exit status per file, each APT file the
# same as a plain run writes, a failed file reported by name and status.
#   parallel_jobs.sh <quorlan> <incasm> <source dir> [<emulator>]
# The emulator (wine) runs programs built for another system.
set -euo pipefail
source=$3
run=()
[ -n "${4:-}" ] && run=("$4")
quorlan=("${run[@]}" "$1")
incasm=("${run[@]}" "$2")
command -v parallel >/dev/null || { echo "GNU parallel is missing (scripts/install-deps.sh installs it)"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
mkdir -p "$work/in" "$work/out" "$work/plain"
for name in foundation/header-only motion/arcs-point-moves motion/feed-changes tools/deferred-and-tool-texts; do
  "${incasm[@]}" "$source/tests/golden/cases/$name/input.incasm" "$work/in/$(basename "$name").inc"
done
# A file cut inside its header fails.
head -c 50 "$work/in/feed-changes.inc" >"$work/in/broken.inc"

# The command from docs/batch-jobs.md: one quorlan per file, as many at once as there are cores.
set +e
parallel --joblog "$work/jobs.log" "${quorlan[@]}" -I {} -O "$work/out/{/.}.apt" -NOSAVE ::: "$work"/in/*.inc \
  2>"$work/errors.txt"
status=$?
set -e
fail() { echo "FAIL: $*"; cat "$work/errors.txt"; exit 1; }
[ "$status" -eq 1 ] || fail "parallel should report one failed job, answered $status"
# The job log has the exit status of each file (column 7).
failed=$(awk 'NR > 1 && $7 != 0' "$work/jobs.log")
[ "$(echo "$failed" | wc -l)" -eq 1 ] && [[ $failed == *"-I $work/in/broken.inc "* ]] ||
  fail "only broken.inc should have failed: $failed"
[ "$(awk 'NR > 1' "$work/jobs.log" | wc -l)" -eq 5 ] || fail "five jobs should have run"
grep -q "Ort: Byte 0, Dateikopf (94 Bytes), abgeschnitten: 50 von 94 Bytes vorhanden" "$work/errors.txt" ||
  fail "the failure names where"
for inc in "$work"/in/*.inc; do
  stem=$(basename "$inc" .inc)
  [ "$stem" = broken ] && continue
  "${quorlan[@]}" -I "$inc" -O "$work/plain/$stem.apt" -NOSAVE
  cmp -s "$work/plain/$stem.apt" "$work/out/$stem.apt" || fail "$stem.apt differs from a plain run"
done
echo "parallel: every file converted as a plain run converts it; the broken one failed alone"
