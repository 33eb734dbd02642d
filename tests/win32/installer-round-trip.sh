#!/usr/bin/env bash
# The Windows installer's round trip under wine, as a user would do it
# silently: install for the user alone with "Open with" for .inc files,
# convert the example part with the installed program (its APT file byte
# for byte as EXPECTED_APT), uninstall with the remembered values, and find
# nothing left: files, folder, Start-menu entry, uninstall key, association,
# remembered values.
#   installer-round-trip.sh SETUP.exe PART.inc EXPECTED.apt
# Runs in the caller's wine prefix (WINEPREFIX, a display for wine).
set -euo pipefail
setup=$1 inc=$2 expected=$3
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorlan'
settings_key='HKCU\Software\TALMIRCO\Quorlan'
association_key='HKCU\Software\Classes\Quorlan.IncFile'
status=0
fail() { echo "installer round trip: $*" >&2; status=1; }
has_key() { wine reg query "$1" >/dev/null 2>&1; }
reg_value() {  # KEY NAME: the value's data; NAME "" for the key's default value
  local -a which=(/v "$2") name=$2
  [ -n "$2" ] || which=(/ve) name='(Default)'
  wine reg query "$1" "${which[@]}" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$name *REG_[A-Z_]* *//p"
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

wine reg delete "$settings_key" /f >/dev/null 2>&1 || true
# The installer for this user alone, in its default folder.
wine "$setup" /S /CurrentUser /ASSOCIATE
location=$(reg_value "$uninstall_key" InstallLocation)
[ -n "$location" ] || { echo "installer round trip: no uninstall entry after the install" >&2; exit 1; }
folder=$(winepath -u "$location")
start_menu=$(winepath -u "$(wine cmd /c echo '%APPDATA%' | tr -d '\r')")"/Microsoft/Windows/Start Menu/Programs/Quorlan.lnk"
for file in quorlan.exe incasm.exe incdump.exe quorlan-preview.exe README.txt Uninstall.exe \
  Help/quorlanINC_To_APT.htm Lizenzen/THIRD-PARTY-NOTICES.txt Lizenzen/three.js.txt; do
  [ -f "$folder/$file" ] || fail "$file is not installed in $location"
done
[ -f "$start_menu" ] || fail "no Start-menu entry"
[ "$(reg_value "$association_key\\shell\\open\\command" "")" = "\"$location\\quorlan.exe\" \"%1\"" ] ||
  fail "no \"Open with\" for .inc files"
has_key 'HKCU\Software\Classes\.inc\OpenWithProgids' || fail ".inc files do not offer Quorlan"
[ "$(reg_value "$uninstall_key" DisplayVersion)" = "$(sed -n 's/^project(Quorlan VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")" ] ||
  fail "the uninstall entry has another version"
echo "installer round trip: installed in $location"

# A conversion with the installed program, which remembers its values.
cp "$inc" "$work/part.inc"
(cd "$work" && wine "$folder/quorlan.exe" -I part.inc -O part.apt)
cmp "$work/part.apt" "$expected" || fail "the installed program's APT file differs"
[ -n "$(reg_value "$settings_key\\Settings" Precision)" ] || fail "the installed program remembered nothing"

# The uninstall that the system's "Apps" page starts silently, asked to
# remove the remembered values too. It runs on from a copy of itself and
# removes the folder first, the Start-menu entry and the registry after it,
# so everything it removes is waited for (a minute at most).
quiet=$(reg_value "$uninstall_key" QuietUninstallString)
[ "$quiet" = "\"$location\\Uninstall.exe\" /S /CurrentUser" ] || fail "unexpected QuietUninstallString: $quiet"
wine "$folder/Uninstall.exe" /S /CurrentUser /REMOVESETTINGS
uninstalled() {
  [ ! -e "$folder" ] && [ ! -e "$start_menu" ] && ! has_key "$uninstall_key" && ! has_key "$settings_key"
}
for _ in $(seq 300); do uninstalled && break; sleep 0.2; done
[ ! -e "$folder" ] || fail "left behind: $(cd "$folder" && find . | xargs)"
[ ! -e "$start_menu" ] || fail "the Start-menu entry is left"
! has_key "$uninstall_key" || fail "the uninstall key is left"
! has_key "$association_key" || fail "the .inc association is left"
! has_key 'HKCU\Software\Classes\Applications\quorlan.exe' || fail "the \"Open with\" entry is left"
! has_key "$settings_key" || fail "the remembered values are left"
[ "$status" -ne 0 ] || echo "installer round trip: installed, converted and uninstalled without a trace"
exit "$status"
