#!/usr/bin/env bash
# Builds the patched static QScintilla (Qt 6) from Debian's source package into a prefix.
#
# Usage: scripts/build-qscintilla.sh [PREFIX]
#   PREFIX defaults to $ORVANE_QSCINTILLA_PREFIX, else <repo>/build/deps/qscintilla.
#   Installs PREFIX/include/Qsci/*.h and PREFIX/lib/libqscintilla2_qt6.a.
#
# The source comes from the machine's own apt sources turned into deb-src entries in a
# private apt directory, so the system's apt configuration and lists are never touched.
# Our patches (patches/qscintilla-*.patch) are applied on top of Debian's, in name order.
# A stamp in PREFIX holds a hash of this script and of the patches: when it matches,
# the script exits at once. The downloaded source is kept, so a rebuild needs no network.
set -Eeuo pipefail

SELF="$(readlink -f "${BASH_SOURCE[0]}")"
REPO="$(cd "$(dirname "$SELF")/.." && pwd)"
# Our patches, applied in name order.
PATCHES=("$REPO"/patches/qscintilla-*.patch)
DEPS="$REPO/build/deps"
PREFIX="${1:-${ORVANE_QSCINTILLA_PREFIX:-$DEPS/qscintilla}}"

APTDIR="$DEPS/qscintilla-apt"        # private sources, lists and cache
DLDIR="$DEPS/qscintilla-download"    # the source package as downloaded (.dsc and tarballs)
SRCDIR="$DEPS/qscintilla-src"        # unpacked and patched, made afresh on every build
BLDDIR="$DEPS/qscintilla-build"      # qmake's out-of-source build
LOGDIR="$DEPS/qscintilla-logs"
LIBNAME="libqscintilla2_qt6.a"

NAME="build-qscintilla.sh"
STEP="starting"
LOG=""

die() {
  echo "$NAME: FAILED while $STEP: $*" >&2
  if [ -n "$LOG" ] && [ -s "$LOG" ]; then
    echo "---- last lines of $LOG ----" >&2
    tail -n 30 "$LOG" >&2
  fi
  exit 1
}
trap 'die "command failed (exit $?) at line $LINENO"' ERR

# Runs a command with its output in a log file of its own; on failure shows the log's end.
run_logged() {
  LOG="$LOGDIR/$1.log"
  shift
  "$@" >"$LOG" 2>&1 || die "'$*' exited with $?"
}

[ -f "${PATCHES[0]}" ] || die "no patch files in $REPO/patches"
mkdir -p "$PREFIX" || die "cannot create prefix $PREFIX"
PREFIX="$(cd "$PREFIX" && pwd)"
STAMP="$PREFIX/.orvane-qscintilla.stamp"
WANT="$(cat "$SELF" "${PATCHES[@]}" | sha256sum | cut -d' ' -f1)"

is_current() {
  [ -f "$STAMP" ] && [ "$(cat "$STAMP")" = "$WANT" ] &&
    [ -f "$PREFIX/lib/$LIBNAME" ] && [ -f "$PREFIX/include/Qsci/qsciscintilla.h" ]
}

if is_current; then
  echo "$NAME: QScintilla already built and up to date in $PREFIX"
  exit 0
fi

mkdir -p "$DEPS" "$LOGDIR"
# One build at a time: the source and build directories are shared by all prefixes.
exec 9>"$DEPS/.qscintilla.lock"
flock 9
if is_current; then
  echo "$NAME: QScintilla already built and up to date in $PREFIX"
  exit 0
fi

STEP="checking tools"
for tool in apt-get dpkg-source qmake6 make patch flock sha256sum; do
  command -v "$tool" >/dev/null || die "'$tool' not found; run scripts/install-deps.sh"
done

started=$SECONDS
APT=(apt-get -q
  -c "$APTDIR/apt.conf"
  -o Dir::Etc::SourceList=/dev/null
  -o "Dir::Etc::SourceParts=$APTDIR/sources.list.d"
  -o "Dir::State::Lists=$APTDIR/lists"
  -o "Dir::Cache=$APTDIR/cache")

# Writes the machine's apt sources as deb-src entries into the private directory.
write_private_sources() {
  local parts="$APTDIR/sources.list.d" f n=0
  shopt -s nullglob
  for f in /etc/apt/sources.list.d/*.sources; do
    sed -E 's/^[Tt][Yy][Pp][Ee][Ss]:.*/Types: deb-src/' "$f" >"$parts/$(basename "$f")"
    n=$((n + 1))
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -nE 's/^[[:space:]]*deb(-src)?[[:space:]]+/deb-src /p' "$f" | awk '!seen[$0]++' \
      >"$parts/from-$(basename "$f" .list).list"
    [ -s "$parts/from-$(basename "$f" .list).list" ] && n=$((n + 1))
  done
  shopt -u nullglob
  [ "$n" -gt 0 ] || die "no apt sources found under /etc/apt"
}

dsc_file() {
  local files=("$DLDIR"/qscintilla2_*.dsc)
  [ -f "${files[0]}" ] && echo "${files[0]}"
}

DOWNLOADED=""
if [ -z "$(dsc_file 2>/dev/null || true)" ]; then
  STEP="preparing the private apt directory"
  rm -rf "$APTDIR"
  mkdir -p "$APTDIR/sources.list.d" "$APTDIR/lists/partial" "$APTDIR/cache/archives/partial"
  # Hooks of the system's apt (software catalogue refresh and the like) are not ours to run.
  printf '%s\n' '#clear APT::Update::Pre-Invoke;' '#clear APT::Update::Post-Invoke;' \
    '#clear APT::Update::Post-Invoke-Success;' >"$APTDIR/apt.conf"
  write_private_sources

  STEP="updating the private source lists"
  run_logged apt-update "${APT[@]}" update

  STEP="downloading the qscintilla2 source package"
  rm -rf "$DLDIR.partial"
  mkdir -p "$DLDIR.partial"
  LOG="$LOGDIR/apt-source.log"
  (cd "$DLDIR.partial" && "${APT[@]}" source --download-only qscintilla2) >"$LOG" 2>&1 ||
    die "apt-get source --download-only qscintilla2 failed"
  rm -rf "$DLDIR"
  mv "$DLDIR.partial" "$DLDIR"
  DOWNLOADED=" (downloaded)"
fi
DSC="$(dsc_file)" || die "no .dsc in $DLDIR"
PKGVER="$(basename "$DSC" .dsc)"
PKGVER="${PKGVER#qscintilla2_}"
case "$PKGVER" in
  2.13.*) ;;
  *) STEP="checking the source version"; die "expected QScintilla 2.13, got Debian source $PKGVER" ;;
esac

STEP="unpacking $DSC"
rm -rf "$SRCDIR"
run_logged dpkg-source dpkg-source --no-copy -x "$DSC" "$SRCDIR"

for PATCH in "${PATCHES[@]}"; do
  STEP="applying $(basename "$PATCH")"
  run_logged patch patch -d "$SRCDIR" -p1 --forward --batch --fuzz=0 --no-backup-if-mismatch -i "$PATCH"
done

STEP="configuring with qmake6"
rm -rf "$BLDDIR"
mkdir -p "$BLDDIR"
LOG="$LOGDIR/qmake.log"
(cd "$BLDDIR" && qmake6 "$SRCDIR/src/qscintilla.pro" \
  CONFIG+=staticlib CONFIG+=release CONFIG-=debug CONFIG-=debug_and_release) >"$LOG" 2>&1 ||
  die "qmake6 failed"

STEP="compiling"
run_logged make make -C "$BLDDIR" -j"$(nproc)"
[ -f "$BLDDIR/$LIBNAME" ] || die "make did not produce $BLDDIR/$LIBNAME"

STEP="installing into $PREFIX"
LOG=""
rm -f "$STAMP"
rm -rf "$PREFIX/include/Qsci"
mkdir -p "$PREFIX/include/Qsci" "$PREFIX/lib"
cp "$SRCDIR/src/Qsci/"*.h "$PREFIX/include/Qsci/"
cp "$BLDDIR/$LIBNAME" "$PREFIX/lib/$LIBNAME.tmp"
mv "$PREFIX/lib/$LIBNAME.tmp" "$PREFIX/lib/$LIBNAME"
echo "$WANT" >"$STAMP"

echo "$NAME: built QScintilla $PKGVER$DOWNLOADED with ${#PATCHES[@]} patches of ours into $PREFIX in $((SECONDS - started)) s"
