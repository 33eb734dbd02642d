#!/usr/bin/env bash
# How close the converter comes to what the machine's I/O allows. Generates
# the benchmark's files (bench/toolpaths: the mixed 3- and 5-axis toolpath of
# MB MiB, and a quarter of that of the swinging 5-axis one, converted under
# -F 2 and, behind a coordinate system, under -W), then for each file times,
# in turns within one run: reading the INC file (dd to /dev/null), writing a
# file of the APT output's size (dd from /dev/zero), and the converter (and
# the one of OLD-BUILD when given, whose APT files must be the same bytes).
# Prints the medians (wall, user + system CPU), the converter's wall time
# over the I/O time (reading plus writing) and its peak resident memory.
#
#   bash bench/io_limit.sh [BUILD] [MB] [OLD-BUILD]    (defaults: build, 50)
#   RUNS=n sets the repetitions (default 11). Pin it for a figure of a
#   2-core machine: taskset -c 12,13 bash bench/io_limit.sh build 50 ../old/build
set -euo pipefail
build=${1:-build}
megabytes=${2:-50}
old=${3:-}
runs=${RUNS:-11}
work=$(mktemp -d "${TMPDIR:-/tmp}/quorlan-io-limit.XXXXXX")
trap 'rm -rf "$work"' EXIT

make="$build/bench/make_bench_toolpath"
new_quorlan="$build/app/quorlan"
converters=(new)
[ -n "$old" ] && converters+=(old)
quorlan_of() { if [ "$1" = new ]; then echo "$new_quorlan"; else echo "$old/app/quorlan"; fi; }

quarter=$(awk -v m="$megabytes" 'BEGIN { print m / 4 }')
"$make" mixed "$megabytes" "$work/mixed.inc"
"$make" swing "$quarter" "$work/swing.inc"
"$make" swing-world "$quarter" "$work/swing-world.inc"

# One timing: "wall cpu" in seconds (the bash builtin: milliseconds).
timed() {
  local TIMEFORMAT='%3R %3U %3S'
  { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { printf "%.3f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
spread() { sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.3f-%.3f", lo, hi }'; }
peak_mb() {
  /usr/bin/time -f "%M" -o "$work/rss" "$@" >/dev/null 2>&1 || true
  awk '{ printf "%.1f", $1 / 1024 }' "$work/rss"
}

printf '%s MiB mixed file, %s MiB swinging files, %s runs each, alternating; %s cores\n' \
  "$megabytes" "$quarter" "$runs" "$(nproc)"
echo
echo "| file | switches | INC MB | APT MB | reading INC | writing APT | converter | wall (min-max) | CPU | wall / I/O | CPU / I/O | peak RSS |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|"
for file in mixed swing swing-world; do
  case $file in
    mixed) switches="-NOSAVE" ;;
    swing) switches="-F 2 -NOSAVE" ;;
    swing-world) switches="-W -NOSAVE" ;;
  esac
  inc="$work/$file.inc"
  # A first conversion of each: the APT size, the page cache warm, the outputs compared.
  for c in "${converters[@]}"; do
    "$(quorlan_of "$c")" -I "$inc" -O "$work/$c.apt" $switches >/dev/null 2>&1
  done
  [ -n "$old" ] && { cmp -s "$work/new.apt" "$work/old.apt" || { echo "the APT files of $file differ" >&2; exit 1; }; }
  apt_bytes=$(stat -c %s "$work/new.apt")
  rm -f "$work"/*.apt "$work/io.apt"
  : >"$work/read.t"; : >"$work/write.t"
  for c in "${converters[@]}"; do : >"$work/$c.t"; done
  for ((i = 0; i < runs; i++)); do
    timed dd if="$inc" of=/dev/null bs=1M >>"$work/read.t"
    timed dd if=/dev/zero of="$work/io.apt" bs=1M count="$apt_bytes" iflag=count_bytes >>"$work/write.t"
    rm -f "$work/io.apt"
    for c in "${converters[@]}"; do
      timed "$(quorlan_of "$c")" -I "$inc" -O "$work/$c.apt" $switches >>"$work/$c.t"
      rm -f "$work/$c.apt"
    done
  done
  read_wall=$(cut -d' ' -f1 "$work/read.t" | median)
  write_wall=$(cut -d' ' -f1 "$work/write.t" | median)
  read_cpu=$(cut -d' ' -f2 "$work/read.t" | median)
  write_cpu=$(cut -d' ' -f2 "$work/write.t" | median)
  io_wall=$(awk -v a="$read_wall" -v b="$write_wall" 'BEGIN { printf "%.3f", a + b }')
  io_cpu=$(awk -v a="$read_cpu" -v b="$write_cpu" 'BEGIN { printf "%.3f", a + b }')
  for c in "${converters[@]}"; do
    wall=$(cut -d' ' -f1 "$work/$c.t" | median)
    range=$(cut -d' ' -f1 "$work/$c.t" | spread)
    cpu=$(cut -d' ' -f2 "$work/$c.t" | median)
    rss=$(peak_mb "$(quorlan_of "$c")" -I "$inc" -O "$work/$c.apt" $switches)
    rm -f "$work/$c.apt"
    printf '| %s | %s | %.1f | %.1f | %s s (CPU %s) | %s s (CPU %s) | %s | %s s (%s) | %s s | %s | %s | %s MB |\n' \
      "$file" "${switches% -NOSAVE}" "$(awk -v b="$(stat -c %s "$inc")" 'BEGIN { print b / 1e6 }')" \
      "$(awk -v b="$apt_bytes" 'BEGIN { print b / 1e6 }')" "$read_wall" "$read_cpu" "$write_wall" "$write_cpu" \
      "$c" "$wall" "$range" "$cpu" \
      "$(awk -v a="$wall" -v b="$io_wall" 'BEGIN { printf "%.2f", a / b }')" \
      "$(awk -v a="$cpu" -v b="$io_cpu" 'BEGIN { printf "%.2f", a / b }')" "$rss"
  done
  if [ -n "$old" ]; then
    printf '| %s | | | | | | new / old | %s | %s | | | |\n' "$file" \
      "$(awk -v a="$(cut -d' ' -f1 "$work/new.t" | median)" -v b="$(cut -d' ' -f1 "$work/old.t" | median)" 'BEGIN { printf "%.2f", a / b }')" \
      "$(awk -v a="$(cut -d' ' -f2 "$work/new.t" | median)" -v b="$(cut -d' ' -f2 "$work/old.t" | median)" 'BEGIN { printf "%.2f", a / b }')"
  fi
done
