#!/usr/bin/env bash
# Builds the Debian package and holds it to lintian (no error, no warning) and, where
# devscripts is installed, to hardening-check; checks what lintian cannot see: the SQLite
# driver among the dependencies and a menu entry that finds its launcher.
# Usage: check-package.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
top=$1 dir=$2
command -v lintian >/dev/null || { echo "skipped: lintian is not installed"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$(KEBDA_PACKAGE_DIR=$dir "$top/scripts/package")
echo "== $deb"
dpkg-deb --field "$deb" Depends
dpkg-deb --field "$deb" Depends | grep -q 'libqt6sql6-sqlite' || fail "Depends lacks Qt's SQLite driver"

echo "== lintian"
lintian --fail-on error,warning --display-info --pedantic "$deb"

contents=$dir/contents
rm -rf "$contents"
mkdir -p "$contents"
dpkg-deb --extract "$deb" "$contents"
launcher=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$contents"/usr/share/applications/*.desktop)
[[ $launcher == /* && -x $contents$launcher ]] || fail "the menu entry runs $launcher, which the package does not hold"

if command -v hardening-check >/dev/null; then
  echo "== hardening-check"
  # Debian 12's dpkg-buildflags gives no -fcf-protection; everything else it gives must be there.
  hardening-check --nocfprotection "$contents"/usr/games/kebda
else
  echo "skipped: hardening-check is not installed (package devscripts)"
fi
echo "package OK"
