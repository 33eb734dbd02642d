#!/usr/bin/env bash
# Runs two builds of the programs over the same inputs and reports every
# difference: the converter's APT bytes, messages and exit status under
# several switch sets, incasm's bytes and incdump's text. For a change that
# must not move a byte (a refactoring), run the build before it against the
# build after it:
#   scripts/differential-run.sh OLD_BUILD NEW_BUILD [MUTANTS_PER_INPUT]
# The inputs are the golden cases, the fuzz corpora and the example part,
# and MUTANTS_PER_INPUT (default 20) mutated copies of each INC file (bytes
# flipped, length bytes changed, records cut off, records repeated), made
# from a fixed seed so that every run sees the same files. Exits 1 when
# anything differs, and lists what.
set -euo pipefail
cd "$(dirname "$0")/.."
old=$(realpath "$1")
new=$(realpath "$2")
mutants=${3:-20}
for build in "$old" "$new"; do
  for program in app/quorlan incasm tools/incdump/incdump; do
    [ -x "$build/$program" ] || { echo "differential-run: $build/$program is missing" >&2; exit 2; }
  done
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/inc" "$work/config"
# Both converters start from the same remembered values: none.
export XDG_CONFIG_HOME="$work/config"
differences=0
differ() {  # WHAT
  differences=$((differences + 1))
  [ "$differences" -le 20 ] && echo "differs: $1"
  return 0
}

# A program's whole visible result: exit status, standard error, standard output.
outcome() {  # OUTFILE PROGRAM ARGS...
  local out=$1
  shift
  set +e
  "$@" >"$out.stdout" 2>"$out.stderr"
  echo $? >"$out.status"
  set -e
}
same() {  # A B: every part of two outcomes equal
  cmp -s "$1.status" "$2.status" && cmp -s "$1.stderr" "$2.stderr" && cmp -s "$1.stdout" "$2.stdout"
}

# 1. incasm over every fixture text; the old build's bytes are the inputs below.
incasm_count=0
while IFS= read -r source; do
  name=$(echo "$source" | tr '/' '_')
  outcome "$work/a" "$old/incasm" "$source" "$work/inc/$name.inc"
  mv "$work/inc/$name.inc" "$work/a.bytes" 2>/dev/null || : >"$work/a.bytes"
  outcome "$work/b" "$new/incasm" "$source" "$work/b.bytes"
  [ -f "$work/b.bytes" ] || : >"$work/b.bytes"
  sed -i "s|$work/b.bytes|OUT|" "$work/b.stderr"
  sed -i "s|$work/inc/$name.inc|OUT|" "$work/a.stderr"
  { same "$work/a" "$work/b" && cmp -s "$work/a.bytes" "$work/b.bytes"; } || differ "incasm $source"
  [ -s "$work/a.bytes" ] && mv "$work/a.bytes" "$work/inc/$name.inc"
  rm -f "$work/b.bytes"
  incasm_count=$((incasm_count + 1))
done < <(find tests/golden/cases fuzz/corpus/incasm examples viewer/tests -name '*.incasm' | sort)
find fuzz/corpus/convert fuzz/corpus/incdump -type f -name '*.inc' | sort | while IFS= read -r file; do
  cp "$file" "$work/inc/$(echo "$file" | tr '/' '_')"
done

# 2. Mutants of every INC file, the same ones on every run.
python3 - "$work/inc" "$mutants" <<'EOF'
import os, random, sys
folder, count = sys.argv[1], int(sys.argv[2])
rng = random.Random(28)
for name in sorted(os.listdir(folder)):
    data = open(os.path.join(folder, name), 'rb').read()
    if len(data) <= 94:
        continue
    for i in range(count):
        b = bytearray(data)
        kind = i % 4
        at = rng.randrange(94, len(b))
        if kind == 0:  # a few bytes flipped anywhere after the header
            for _ in range(rng.randint(1, 4)):
                b[rng.randrange(94, len(b))] ^= 1 << rng.randrange(8)
        elif kind == 1:  # a byte replaced by another, often a type or length byte
            b[at] = rng.randrange(256)
        elif kind == 2:  # cut off
            del b[at:]
        else:  # a stretch repeated
            end = min(len(b), at + rng.randint(2, 80))
            b[at:at] = b[at:end]
        open(os.path.join(folder, f"{name[:-4]}.m{i}.inc"), 'wb').write(bytes(b))
EOF
inputs=("$work"/inc/*.inc)

# 3. incdump over every INC file, and the converter over it under each
# switch set; one file per worker, as many workers as there are cores.
compare_one() {  # INPUT: a line per comparison, "same ..." or "differs: ..."
  local input=$1 dir
  dir=$(mktemp -d "$work/run.XXXXXX")
  outcome "$dir/a" "$old/tools/incdump/incdump" "$input"
  outcome "$dir/b" "$new/tools/incdump/incdump" "$input"
  if same "$dir/a" "$dir/b"; then echo "same incdump"; else echo "differs: incdump $(basename "$input")"; fi
  local switches
  for switches in "${switch_sets[@]}"; do
    for side in a b; do
      local build=$old
      [ $side = b ] && build=$new
      # shellcheck disable=SC2086
      outcome "$dir/$side" "$build/app/quorlan" -I "$input" -O "$dir/out.apt" -NOSAVE $switches
      if [ -f "$dir/out.apt" ]; then mv "$dir/out.apt" "$dir/$side.apt"; else : >"$dir/$side.apt"; fi
    done
    if same "$dir/a" "$dir/b" && cmp -s "$dir/a.apt" "$dir/b.apt"; then
      echo "same quorlan status $(cat "$dir/a.status")"
    else
      echo "differs: quorlan $(basename "$input") $switches"
    fi
  done
  rm -rf "$dir"
}
# -D is left out: it asks for the options dialog, which a batch run does not show.
switch_sets=(
  ""
  "-5 -F 2 -R 5 -X"
  "-W -M -TOOLINFO -OP -CVIEW -EVENT -DEBUG"
  "-WIDTH 40 -PRECISION 3 -VPRECISION 4 -B -N -C -FAR -P -TC -TOOLNO -STOCKDEF"
  "-5 -W -TOOLNO -OP -P -TC -STOCKDEF -F 7.5 -R 12 -X -N -FAR"
)
export old new work
export -f compare_one outcome same
switch_list=$(printf '%s\n' "${switch_sets[@]}")
export switch_list
printf '%s\0' "${inputs[@]}" |
  xargs -0 -n 1 -P "$(nproc)" bash -c 'mapfile -t switch_sets <<<"$switch_list"; compare_one "$1"' _ >"$work/results"
while IFS= read -r line; do differ "${line#differs: }"; done < <(grep '^differs: ' "$work/results")
runs=$(grep -c '^same quorlan\|^differs: quorlan' "$work/results")
converted=$(grep -c '^same quorlan status 0$' "$work/results")
failed=$(grep -c '^same quorlan status [^0]' "$work/results")

echo "incasm: $incasm_count fixture texts; incdump: ${#inputs[@]} INC files;" \
  "quorlan: $runs runs (${#inputs[@]} INC files x ${#switch_sets[@]} switch sets)," \
  "the same in $((converted + failed)): $converted converted to the end, $failed failed alike"
if [ "$differences" -gt 0 ]; then
  echo "$differences differences" >&2
  exit 1
fi
echo "no differences"
