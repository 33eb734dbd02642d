#!/usr/bin/env bash
# Checks the names of the converter core against the styles in .clang-tidy
# (clang-tidy's readability-identifier-naming), over the compile database of
# a configured build, headers included (each layer header is compiled on its
# own there too, cmake/Layers.cmake). Fails and lists every name that breaks
# its style.
#   scripts/check-names.sh [BUILD_DIR]     default build (configured when needed)
# Checked: base/, inc/, context/, apt/, writers/, driver/, tools/incasm/,
# tools/incdump/, fuzz/, bench/ and the tests of these. Not yet checked:
# app/, platform/ and tools/preview/ and their tests (tests/app, cli, gui,
# win32, platform, preview): they keep their names until they move into
# quorlan:: namespaces of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
command -v clang-tidy >/dev/null 2>&1 || scripts/install-deps.sh names
if [ ! -f "$dir/compile_commands.json" ]; then
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi

checked='(base|inc|context|apt|writers|driver|tools/incasm|tools/incdump|fuzz|bench)'
tests='tests/(inc|context|apt|auxiliary|cycles|motion|tools|driver|golden|incasm|incdump|long|support)'
mapfile -t units < <(python3 - "$dir/compile_commands.json" "$PWD" "$checked" "$tests" <<'EOF'
import json, re, sys
database, top, checked, tests = sys.argv[1:]
pattern = re.compile(r'^(%s/.*|%s/[^/]*|.*/layer-header-checks/%s/.*)\.cpp$' % (checked, tests, checked))
for entry in json.load(open(database)):
    path = entry['file']
    relative = path[len(top) + 1:] if path.startswith(top + '/') else path
    if pattern.match(relative):
        print(path)
EOF
)
[ ${#units[@]} -gt 0 ] || { echo "check-names: no sources of $checked in $dir/compile_commands.json" >&2; exit 2; }

report=$(mktemp)
trap 'rm -f "$report"' EXIT
headers="^$PWD/($checked|tests)/"
status=0
printf '%s\0' "${units[@]}" |
  xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$dir" --quiet --header-filter="$headers" >"$report" 2>/dev/null ||
  status=$?
# A header is reported once for every unit that includes it.
mapfile -t findings < <(grep -E '(warning|error): .*\[readability-identifier-naming' "$report" | sed "s|^$PWD/||" | sort -u)
if [ ${#findings[@]} -gt 0 ]; then
  printf '%s\n' "${findings[@]}"
  echo "check-names: ${#findings[@]} names break their style (.clang-tidy)" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  cat "$report" >&2
  echo "check-names: clang-tidy failed" >&2
  exit 1
fi
echo "check-names: ${#units[@]} translation units, every name in its style"
