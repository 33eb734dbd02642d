#!/usr/bin/env bash
# Peak memory of the converter on the files that make it hold or look ahead
# the most, at each size given in MB (default 100 and 1024). Prints one
# table row per file: kind, switches, size, peak resident memory, time, status.
#
#   bash bench/memory_worst_cases.sh [build folder] [sizes in MB...]
set -euo pipefail
build=${1:-build}
shift || true
sizes=("${@:-100 1024}")
sizes=(${sizes[@]})
quorlan="$build/app/quorlan"
make="$build/bench/make_worst_case"
work=$(mktemp -d "${TMPDIR:-/tmp}/quorlan-worst.XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "| file | switches | INC size | peak RSS | time | status |"
echo "|---|---|---|---|---|---|"
for size in "${sizes[@]}"; do
  for kind in zeros tooldefs operations tooltexts deferred printtext held; do
    switches="-NOSAVE"
    case $kind in
      operations) switches="-OP -NOSAVE" ;;
      tooldefs) switches="-TOOLINFO -NOSAVE" ;;
    esac
    "$make" "$kind" "$size" "$work/in.inc"
    set +e
    /usr/bin/time -f "%M %e" -o "$work/time" "$quorlan" -I "$work/in.inc" -O "$work/out.apt" $switches \
      >/dev/null 2>"$work/errors"
    status=$?
    set -e
    read -r rss seconds < <(tail -n 1 "$work/time")
    echo "| $kind | $switches | $size MB | $((rss / 1024)) MB | ${seconds} s | $status |"
    rm -f "$work/in.inc" "$work/out.apt"
  done
done
