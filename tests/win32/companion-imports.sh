#!/usr/bin/env bash
# The companion programs need no window library: their imports are checked
# in the executables themselves (objdump's list of DLL names).
#   companion-imports.sh OBJDUMP PROGRAM.exe...
set -euo pipefail
objdump=$1
shift
status=0
for program in "$@"; do
  libraries=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | sort | xargs)
  for window_library in comctl32.dll comdlg32.dll shell32.dll user32.dll gdi32.dll; do
    if [[ " $libraries " == *" $window_library "* ]]; then
      echo "$(basename "$program") links $window_library: $libraries" >&2
      status=1
    fi
  done
  echo "$(basename "$program"): $libraries"
done
exit "$status"
