#!/usr/bin/env bash
# Builds the Debian package from a configured build tree and checks what it installs.
#
# Usage: check-package.sh BUILD_DIR SOURCE_DIR SCRATCH_DIR APP_ID VERSION
#
# cpack (with the build's CPackConfig.cmake) writes the .deb into SCRATCH_DIR, which is made
# afresh. The package's control fields and file modes are checked, then it is unpacked with
# dpkg -x: every file in its standard place and nothing else, the icons as drawn, the program
# stripped, needing no QScintilla and no build-tree RPATH, the desktop entry and the AppStream
# metainfo valid and naming each other, the program and the icon. A build with the live preview's
# module (BUILD_DIR/orvane-preview.so) also makes orvane-preview, which the main package recommends:
# the module alone, depending on Qt WebEngine and on this very orvane. Last, `cmake --install`
# into a DESTDIR must give the very same files as both packages. Every failure is reported, not
# only the first.
set -uo pipefail

if [ $# -ne 5 ]; then
  echo "usage: check-package.sh BUILD_DIR SOURCE_DIR SCRATCH_DIR APP_ID VERSION" >&2
  exit 2
fi
build="$1" src="$2" scratch="$3" app_id="$4" version="$5"

for tool in cpack cmake dpkg dpkg-deb desktop-file-validate appstreamcli readelf ldd cmp diff; do
  command -v "$tool" >/dev/null ||
    { echo "check-package: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }
done

failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}
ok() { echo "ok   $*"; }
# expect WHAT COMMAND...: passes when the command succeeds.
expect() {
  local what="$1"
  shift
  if "$@"; then ok "$what"; else fail "$what"; fi
}

rm -rf "$scratch"
mkdir -p "$scratch"

# The package, built as a user builds it.
if ! cpack --config "$build/CPackConfig.cmake" -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  echo "FAIL cpack could not build the package"
  exit 1
fi
arch="$(dpkg --print-architecture)"
deb="$scratch/cpack/orvane_${version}_${arch}.deb"
if [ ! -f "$deb" ]; then
  echo "FAIL no $(basename "$deb") (Debian's name for the package file); cpack wrote:"
  ls "$scratch/cpack"
  exit 1
fi
ok "package file $(basename "$deb")"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
while IFS='|' read -r name want; do
  got="$(field "$name")"
  if [ "$got" = "$want" ]; then ok "$name: $got"; else fail "$name: '$got', expected '$want'"; fi
done <<EOF
Package|orvane
Version|$version
Architecture|$arch
Section|editors
Maintainer|The Orvane developers <orvane@orvane.example>
EOF
[ -n "$(field Description)" ] || fail "the package has no description"
preview_deb="$scratch/cpack/orvane-preview_${version}_${arch}.deb"
with_preview=0
[ -f "$build/orvane-preview.so" ] && with_preview=1
if [ "$with_preview" = 1 ]; then
  [ "$(field Recommends)" = "orvane-preview" ] && ok "Recommends: orvane-preview" ||
    fail "Recommends is '$(field Recommends)', expected orvane-preview"
  [ -f "$preview_deb" ] && ok "package file $(basename "$preview_deb")" ||
    fail "no $(basename "$preview_deb"), though the build has the preview's module"
else
  [ -z "$(field Recommends)" ] && ok "no Recommends in a build without the preview" ||
    fail "Recommends is '$(field Recommends)' in a build without the preview's module"
fi

# Depends comes from dpkg-shlibdeps: the Qt 6 libraries and libc, none of Debian's qscintilla.
depends="$(field Depends)"
echo "     Depends: $depends"
for pkg in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
  if [[ ", $depends," =~ ,\ $pkg[\ ,] ]]; then ok "depends on $pkg"; else fail "Depends lacks $pkg"; fi
done
if grep -qi qscintilla <<<"$depends"; then fail "Depends names a qscintilla package"; else ok "no qscintilla in Depends"; fi

# Every member owned by root, under /usr, directories 0755, the program 0755, other files 0644.
bad_members="$(dpkg-deb -c "$deb" | awk '
  { mode = $1; owner = $2; path = $6 }
  owner != "root/root" { print "owner " owner ": " path; next }
  path !~ /^\.\/usr\// { print "outside /usr: " path; next }
  mode ~ /^d/ { if (mode != "drwxr-xr-x") print mode ": " path; next }
  path == "./usr/bin/orvane" { if (mode != "-rwxr-xr-x") print mode ": " path; next }
  mode != "-rw-r--r--" { print mode ": " path }')"
if [ -z "$bad_members" ]; then ok "owners and modes of the package's files"; else fail "package members:"$'\n'"$bad_members"; fi

root="$scratch/root"
dpkg -x "$deb" "$root" || { echo "FAIL dpkg -x could not unpack the package"; exit 1; }

# The files, each in its standard place; nothing else (no tests, no benchmarks, no libraries).
sizes=()
for png in "$src"/resources/icons/hicolor/*/apps/orvane.png; do
  size="${png#"$src"/resources/icons/hicolor/}"
  sizes+=("${size%%/*}")
done
[ ${#sizes[@]} -gt 0 ] || fail "no icon sizes under $src/resources/icons/hicolor"
expected=(
  usr/bin/orvane
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  usr/share/doc/orvane/copyright
)
for size in "${sizes[@]}"; do expected+=("usr/share/icons/hicolor/$size/apps/$app_id.png"); done
file_list() { (cd "$1" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort); }
file_list "$root" >"$scratch/package-files"
printf '%s\n' "${expected[@]}" | LC_ALL=C sort >"$scratch/expected-files"
if diff -u "$scratch/expected-files" "$scratch/package-files" >"$scratch/files.diff"; then
  ok "the package's files (${#expected[@]})"
else
  fail "the package's files differ from the expected ones (- missing, + unexpected):"
  tail -n +3 "$scratch/files.diff"
fi

# The icons as drawn, under the application's id.
icons_ok=1
cmp -s "$src/resources/icons/orvane.svg" "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ||
  { fail "the scalable icon is not resources/icons/orvane.svg"; icons_ok=0; }
for size in "${sizes[@]}"; do
  cmp -s "$src/resources/icons/hicolor/$size/apps/orvane.png" "$root/usr/share/icons/hicolor/$size/apps/$app_id.png" ||
    { fail "the $size icon is not the one drawn in resources/icons"; icons_ok=0; }
done
[ "$icons_ok" = 1 ] && ok "icons: scalable and ${sizes[*]}"

# check_binary LABEL PATH [stripped [module]]: an executable (a module: a shared object, not
# executable) that needs no QScintilla, finds every library it needs on this system and carries no
# RPATH (nothing of the build tree); stripped when asked.
check_binary() {
  local label="$1" bin="$2" strip="${3:-}" kind="${4:-program}" dyn sections libs
  if [ "$kind" = module ]; then
    [ -f "$bin" ] || { fail "$label: no $bin"; return; }
  elif [ ! -x "$bin" ]; then fail "$label: $bin is not an executable file"; return; fi
  dyn="$(readelf -d "$bin" 2>&1)" || { fail "$label: readelf -d failed: $dyn"; return; }
  if ! grep -q '(NEEDED)' <<<"$dyn"; then fail "$label: no NEEDED entries (not a dynamic ELF program?)"; fi
  if grep -i '(NEEDED).*qscintilla' <<<"$dyn"; then fail "$label: NEEDED names QScintilla"; else ok "$label: NEEDED has no QScintilla"; fi
  if grep -E '\((RPATH|RUNPATH)\)' <<<"$dyn"; then fail "$label: carries an RPATH"; else ok "$label: no RPATH"; fi
  libs="$(ldd "$bin" 2>&1)"
  if grep -E 'not found|qscintilla' <<<"$libs"; then fail "$label: ldd: a library missing or QScintilla loaded"; else ok "$label: every library found"; fi
  if [ "$strip" = stripped ]; then
    sections="$(readelf -S -W "$bin")"
    if grep -E ' \.(symtab|debug_[a-z]+) ' <<<"$sections" >/dev/null; then fail "$label: not stripped"; else ok "$label: stripped"; fi
  fi
}
check_binary "packaged program" "$root/usr/bin/orvane" stripped

# The preview's package: the module and the copyright file only, its Depends from dpkg-shlibdeps
# (Qt WebEngine) and this orvane. Unpacked into the same root, as installing both would.
if [ "$with_preview" = 1 ] && [ -f "$preview_deb" ]; then
  pfield() { dpkg-deb -f "$preview_deb" "$1"; }
  [ "$(pfield Package)" = orvane-preview ] && ok "Package: orvane-preview" || fail "Package is '$(pfield Package)'"
  [ "$(pfield Version)" = "$version" ] && ok "orvane-preview Version: $version" || fail "orvane-preview Version is '$(pfield Version)'"
  [ -n "$(pfield Description)" ] || fail "orvane-preview has no description"
  pdepends="$(pfield Depends)"
  echo "     orvane-preview Depends: $pdepends"
  for pkg in libqt6webenginecore6 libqt6webenginewidgets6 libqt6widgets6; do
    if [[ ", $pdepends," =~ ,\ $pkg[\ ,] ]]; then ok "orvane-preview depends on $pkg"; else fail "orvane-preview Depends lacks $pkg"; fi
  done
  [[ ", $pdepends," == *", orvane (= $version),"* ]] && ok "orvane-preview depends on orvane (= $version)" ||
    fail "orvane-preview Depends lacks orvane (= $version)"
  bad_members="$(dpkg-deb -c "$preview_deb" | awk '
    { mode = $1; owner = $2; path = $6 }
    owner != "root/root" { print "owner " owner ": " path; next }
    path !~ /^\.\/usr\// { print "outside /usr: " path; next }
    mode ~ /^d/ { if (mode != "drwxr-xr-x") print mode ": " path; next }
    mode != "-rw-r--r--" { print mode ": " path }')"
  if [ -z "$bad_members" ]; then ok "owners and modes of orvane-preview's files"; else fail "orvane-preview members:"$'\n'"$bad_members"; fi
  proot="$scratch/preview-root"
  if dpkg -x "$preview_deb" "$proot"; then
    mapfile -t pfiles < <(file_list "$proot")
    module=""
    for f in "${pfiles[@]}"; do [[ "$f" == usr/lib/*orvane/orvane-preview.so ]] && module="$f"; done
    if [ ${#pfiles[@]} -eq 2 ] && [ -n "$module" ] && [[ " ${pfiles[*]} " == *" usr/share/doc/orvane-preview/copyright "* ]]; then
      ok "orvane-preview's files: $module and its copyright"
    else
      fail "orvane-preview's files: ${pfiles[*]}"
    fi
    [ -n "$module" ] && check_binary "packaged preview module" "$proot/$module" stripped module
    dpkg -x "$preview_deb" "$root" || fail "dpkg -x could not unpack orvane-preview"
  else
    fail "dpkg -x could not unpack orvane-preview"
  fi
fi

# The desktop entry and the metainfo: valid, and naming the program, the icon and each other.
desktop="$root/usr/share/applications/$app_id.desktop"
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
if out="$(desktop-file-validate "$desktop" 2>&1)" && ! grep -Eq 'error:|warning:' <<<"$out"; then
  ok "desktop-file-validate"
else
  fail "desktop-file-validate:"$'\n'"$out"
fi
if out="$(appstreamcli validate --no-net "$metainfo" 2>&1)"; then
  ok "appstreamcli validate"
else
  fail "appstreamcli validate:"$'\n'"$out"
fi
key() { sed -n "s/^$1=//p" "$desktop"; }
exec_line="$(key Exec)"
[[ "$exec_line" =~ ^([^ ]+)\ %f$ ]] && [ -x "$root/usr/bin/${BASH_REMATCH[1]}" ] &&
  ok "Exec runs the installed program with one file: $exec_line" ||
  fail "Exec is '$exec_line', expected the installed program and %f"
[ "$(key Icon)" = "$app_id" ] && ok "Icon names the installed icon" || fail "Icon is '$(key Icon)', the icons are named $app_id"
[[ ";$(key MimeType)" == *";text/html;"* ]] && ok "MimeType has text/html" || fail "MimeType is '$(key MimeType)'"
xml() { grep -o "<$1[^>]*>[^<]*</$1>" "$metainfo" | sed -E 's/<[^>]*>//g'; }
[ "$(xml id)" = "$app_id" ] && ok "metainfo id $app_id" || fail "metainfo id is '$(xml id)', the desktop entry is $app_id.desktop"
[ "$(xml launchable)" = "$app_id.desktop" ] && ok "metainfo launches $app_id.desktop" ||
  fail "metainfo launchable is '$(xml launchable)'"
releases="$(grep -o '<release [^>]*version="[^"]*"' "$metainfo" | sed -E 's/.*version="([^"]*)"/\1/')"
grep -qx "$version" <<<"$releases" && ok "metainfo has release $version" || fail "metainfo releases: '$releases', expected $version"

# cmake --install into a DESTDIR gives the same files, byte for byte (stripped like the package's).
destdir="$scratch/destdir"
if DESTDIR="$destdir" cmake --install "$build" --prefix /usr --strip >"$scratch/install.log" 2>&1; then
  if diff -r "$root/usr" "$destdir/usr" >"$scratch/install.diff" 2>&1; then
    ok "cmake --install (DESTDIR) gives the package's files"
  else
    fail "cmake --install (DESTDIR) differs from the package:"
    cat "$scratch/install.diff"
  fi
else
  cat "$scratch/install.log"
  fail "cmake --install into a DESTDIR failed"
fi
# Unstripped, as `cmake --install` leaves it by default: still no build-tree RPATH.
plain="$scratch/plain"
if cmake --install "$build" --prefix "$plain" >"$scratch/plain.log" 2>&1; then
  check_binary "cmake --install program" "$plain/bin/orvane"
else
  cat "$scratch/plain.log"
  fail "cmake --install into $plain failed"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
