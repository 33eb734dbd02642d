#!/usr/bin/env bash
# Makes a folder of many small INC files for timing folder mode: the golden
# fixtures that convert without error, assembled and copied round-robin.
#   scripts/make-bench-folder.sh <folder> [count, default 1000]
# then, for example:
#   build/app/quorlan -I <folder> -O <folder>-apt -J 1 -NOSAVE
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1
count=${2:-1000}
mkdir -p "$folder"
sources=()
for input in tests/golden/cases/*/*/input.incasm; do
  [ -f "$(dirname "$input")/expected.result" ] && continue
  [ -f "$(dirname "$input")/expected.messages" ] && continue
  sources+=("$input")
done
assembled=$(mktemp -d)
trap 'rm -rf "$assembled"' EXIT
for i in "${!sources[@]}"; do build/incasm "${sources[$i]}" "$assembled/$i.inc"; done
for ((n = 0; n < count; n++)); do
  cp "$assembled/$((n % ${#sources[@]})).inc" "$folder/part$(printf %04d "$n").inc"
done
echo "$count INC files from ${#sources[@]} fixtures in $folder"
