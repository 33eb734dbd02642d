#!/usr/bin/env bash
# Builds the libFuzzer targets in the checked build (build-sanitize/, the
# tree of the sanitizer tests: scripts/build-sanitize.sh) and runs each one
# for SECONDS seconds, starting from a scratch copy of its corpus (seeds and
# regression inputs) with its dictionary.
#   scripts/run-fuzz.sh [SECONDS]        default 60
# Exits 0 when nothing was found; otherwise prints each reproducer's path
# (build-sanitize/findings/<target>/...) and exits 1. A reproducer replays with
#   build-sanitize/fuzz/<target>_fuzzer <reproducer>
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
dir=build-sanitize
scripts/build-sanitize.sh -- convert_fuzzer incasm_fuzzer incdump_fuzzer preview_fuzzer

# Sanitizer reports end the run at once; leaks count as findings.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# target, largest input, dictionary: the converter's seeds are up to a few KB
# (longer ones are cut), and 0.01-degree steps make a 4 KB input take seconds;
# the fixture texts up to a few hundred lines; the dumper reads INC bytes as
# the converter does, so it shares the converter's dictionary; the preview's
# seeds are APT texts of a few hundred lines.
targets=("convert 4096 convert" "incasm 8192 incasm" "incdump 4096 convert" "preview 8192 preview")
# Each target runs on a core of its own, as many at once as there are cores;
# the reports come in the table's order.
fuzz_one() {  # TARGET MAXLEN DICT: runs it, leaves its exit status in its .status file
  local target=$1 maxlen=$2 dict=$3
  local corpus="$dir/corpus/$target" findings="$dir/findings/$target" log="$dir/fuzz-$target.log"
  rm -rf "$corpus" "$findings"
  mkdir -p "$corpus" "$findings"
  find "fuzz/corpus/$target" -type f -exec cp {} "$corpus/" \;
  echo "$(find "$corpus" -type f | wc -l)" >"$dir/fuzz-$target.inputs"
  local status=0
  "$dir/fuzz/${target}_fuzzer" "$corpus" -dict="fuzz/$dict.dict" -max_len="$maxlen" \
    -max_total_time="$seconds" -timeout=60 -report_slow_units=20 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" >"$log" 2>&1 || status=$?
  echo "$status" >"$dir/fuzz-$target.status"
}
cores=$(nproc)
for entry in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$cores" ]; do wait -n || true; done
  # shellcheck disable=SC2086
  fuzz_one $entry &
done
wait

failed=0
for entry in "${targets[@]}"; do
  read -r target _ _ <<<"$entry"
  findings="$dir/findings/$target"
  log="$dir/fuzz-$target.log"
  status=$(cat "$dir/fuzz-$target.status")
  echo "== $target: ${seconds}s from $(cat "$dir/fuzz-$target.inputs") inputs"
  grep -E '^#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss_mb' "$log" || tail -n 5 "$log"
  # A slow input (slow-unit-*) is kept for a look but is no finding; crashes,
  # leaks, timeouts and running out of memory end the run with a non-zero exit.
  if [ "$status" -ne 0 ]; then
    failed=1
    echo "$target: finding (exit $status); log $log"
    grep -E "^(==[0-9]+==ERROR|SUMMARY|${target}_fuzzer:)" "$log" | head -n 5 || true
    for reproducer in "$findings"/*; do
      case "$(basename "$reproducer")" in slow-unit-*) ;; *) [ -e "$reproducer" ] && echo "reproducer: $reproducer" ;; esac
    done
  fi
done
exit "$failed"
