#!/usr/bin/env bash
# Checks the names of the whole tree against the styles in .clang-tidy
# (clang-tidy's readability-identifier-naming), headers included. Fails and
# lists every name that breaks its style.
#   scripts/check-names.sh [BUILD_DIR [WINDOWS_BUILD_DIR]]
#                          default build and build-windows/build
# Two compile databases, configured when missing:
# the native build's gives every source it compiles (the layers, the app with
# its Qt dialogs, the programs, the fuzz targets, the benchmarks, the tests)
# and, for a header that no source includes, the unit that compiles it on its
# own (cmake/Layers.cmake); the Windows build's gives the sources only it
# compiles (platform/win32, platform_ui/win32, app/win32 and the Windows
# tests), read with mingw-w64's headers as its compiler reads them.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
windows_dir=${2:-build-windows/build}
mingw=x86_64-w64-mingw32-g++-posix
command -v clang-tidy >/dev/null 2>&1 || scripts/install-deps.sh names
command -v "$mingw" >/dev/null 2>&1 || scripts/install-deps.sh windows
# Configured as scripts/run-tests.sh and scripts/build-windows.sh configure
# them, so that their builds reuse the trees.
if [ ! -f "$dir/compile_commands.json" ]; then
  scripts/build.sh "$dir" -DQUORLAN_SANITIZE=OFF -DQUORLAN_WERROR=ON -DQUORLAN_BUILD_TESTS=ON \
    -DQUORLAN_BUILD_BENCH=ON -- help >/dev/null
fi
if [ ! -f "$windows_dir/compile_commands.json" ]; then
  scripts/build.sh "$windows_dir" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DQUORLAN_CHECK_LAYER_HEADERS=OFF -DQUORLAN_WERROR=ON \
    -DQUORLAN_BUILD_BENCH=OFF -- help >/dev/null
fi
# The Qt sources include what moc makes of them ("OptionsDialogTest.moc"); in
# a tree not built yet this builds the libraries below them too.
mapfile -t autogen < <(cmake --build "$dir" --target help | sed -n 's/^\.\.\. \(.*_autogen\)$/\1/p')
[ ${#autogen[@]} -eq 0 ] || cmake --build "$dir" -j"$(nproc)" --target "${autogen[@]}" >/dev/null

# One line per unit: the database it is read from, then the source.
list=$(mktemp)
report=$(mktemp)
trap 'rm -f "$list" "$report"' EXIT
python3 - "$dir/compile_commands.json" "$windows_dir/compile_commands.json" "$PWD" >"$list" <<'EOF'
import json, os, re, sys
native, windows, top = sys.argv[1:]
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
def ours(database):
    # The tree's sources, not what the build generates (Qt's moc, the embedded
    # viewer); the layer headers' own units apart.
    sources, header_units = [], []
    for entry in json.load(open(database)):
        path = entry['file']
        if not path.startswith(top + '/') or not path.endswith('.cpp'):
            continue
        relative = path[len(top) + 1:]
        if '/layer-header-checks/' in relative:
            header_units.append(path)
        elif not relative.startswith('build'):
            sources.append(path)
    return sources, header_units
def reached(sources):
    # Every header of the tree that a source includes, directly or not (the
    # tree includes by paths from its top folder).
    seen, todo = set(), list(sources)
    while todo:
        try:
            text = open(todo.pop(), errors='replace').read()
        except OSError:
            continue
        for name in include.findall(text):
            header = os.path.join(top, name)
            if header not in seen and os.path.isfile(header):
                seen.add(header)
                todo.append(header)
    return seen
sources, header_units = ours(native)
sources = list(dict.fromkeys(sources))
windows_sources = [path for path in dict.fromkeys(ours(windows)[0]) if path not in set(sources)]
covered = reached(sources + windows_sources)
for path in sources:
    print('native', path)
# A header that no source includes is checked through its own unit.
for path in header_units:
    with open(path) as unit:
        names = include.findall(unit.read())
    if any(os.path.join(top, name) not in covered for name in names):
        print('native', path)
for path in windows_sources:
    print('windows', path)
EOF
count=$(wc -l <"$list")
[ "$count" -gt 0 ] || { echo "check-names: no sources in $dir's or $windows_dir's compile database" >&2; exit 2; }

# clang reads the Windows sources for mingw-w64's target, with its C++ headers.
windows_args=(--extra-arg=--target=x86_64-w64-mingw32)
while read -r include; do
  windows_args+=("--extra-arg=-isystem$include")
done < <("$mingw" -E -x c++ -v - </dev/null 2>&1 | sed -n '/#include <...> search starts here:/,/End of search list./p' |
  sed -n 's/^ \(.*c++.*\)$/\1/p')

headers="^$PWD/(base|platform|platform_ui|inc|context|apt|writers|driver|app|tools|fuzz|bench|tests)/"
status=0
{
  sed -n 's/^native //p' "$list" | tr '\n' '\0' |
    xargs -0 -r -n 1 -P "$(nproc)" clang-tidy -p "$dir" --quiet --header-filter="$headers" || status=$?
  sed -n 's/^windows //p' "$list" | tr '\n' '\0' |
    xargs -0 -r -n 1 -P "$(nproc)" clang-tidy -p "$windows_dir" --quiet --header-filter="$headers" "${windows_args[@]}" ||
    status=$?
} >"$report" 2>/dev/null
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
echo "check-names: $count translation units ($(grep -c '^windows ' "$list") of them the Windows build's), every name in its style"
