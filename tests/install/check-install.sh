#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs from it:
# valid launcher and metainfo, every icon size, and a launcher that keeps the scores
# in the player's data directory.
# Usage: check-install.sh BUILD_DIR SCRATCH_DIR APP_ID
set -euo pipefail
build=$1 scratch=$2 app=$3
prefix=$scratch/prefix
rm -rf "$scratch"
mkdir -p "$scratch"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }

desktop=$prefix/share/applications/$app.desktop
[ -f "$desktop" ] || fail "no launcher $desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop"
else
  echo "skipped: desktop-file-validate is not installed"
fi
if command -v appstreamcli >/dev/null; then
  # The tree check also finds the launcher the metainfo names.
  appstreamcli validate-tree --no-net "$prefix"
else
  echo "skipped: appstreamcli is not installed"
fi

# Licensed GPL-3.0-or-later, and naming no address the project does not own.
metainfo=$prefix/share/metainfo/$app.metainfo.xml
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "metainfo names no licence"
copyright=$prefix/share/doc/kebda/copyright
[ -f "$copyright" ] || fail "no $copyright"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
  fail "$copyright is not machine-readable"
grep -qx 'License: GPL-3.0-or-later' "$copyright" || fail "$copyright names another licence"
! grep -q 'https\?://' "$metainfo" || fail "metainfo names a web address: $(grep -o 'https\?://[^<]*' "$metainfo")"
grep -q 'CPACK_DEBIAN_PACKAGE_MAINTAINER "[^"]*@[^"]*\.invalid>"' "$build/CPackConfig.cmake" ||
  fail "the package's maintainer address is not under .invalid"
! grep -q 'HOMEPAGE' "$build/CPackConfig.cmake" || fail "the package names a homepage"

# English untranslated, Hungarian beside it, in the launcher and the metainfo alike.
for key in GenericName Comment Keywords; do
  grep -q "^$key=" "$desktop" || fail "launcher has no English $key"
  grep -q "^$key\[hu\]=" "$desktop" || fail "launcher has no Hungarian $key"
done
grep -q '<summary>' "$metainfo" || fail "metainfo has no English summary"
grep -q '<summary xml:lang="hu">' "$metainfo" || fail "metainfo has no Hungarian summary"
grep -q '<p xml:lang="hu">' "$metainfo" || fail "metainfo has no Hungarian description"

grep -qx "Icon=$app" "$desktop" || fail "launcher icon is not $app"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec_name" ] || fail "launcher runs $exec_name, which is not installed"

# Width and height sit big-endian at bytes 16..23 of a PNG.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3*256+$4 "x" $7*256+$8 }'; }
for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png
  [ -f "$icon" ] || fail "no $size px icon"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon")"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$app.svg" ] || fail "no scalable icon"

# Starts the launcher from elsewhere and waits for the score file in data_dir.
expect_scores_in() {
  local data_dir=$1 started=$scratch/started-here
  shift
  mkdir -p "$started"
  (cd "$started" && exec env "$@" QT_QPA_PLATFORM=offscreen "$prefix/bin/$exec_name") &
  local game=$!
  for _ in $(seq 50); do
    [ -f "$data_dir/Kebda.txt" ] && break
    sleep 0.1
  done
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  [ -f "$data_dir/Kebda.txt" ] || fail "no score file in $data_dir"
  [ ! -e "$started/Kebda.txt" ] || fail "score file written where the launcher was started"
}
home=$scratch/home
mkdir -p "$home"
expect_scores_in "$scratch/my data/kebda" HOME="$home" XDG_DATA_HOME="$scratch/my data"
expect_scores_in "$home/.local/share/kebda" HOME="$home" XDG_DATA_HOME=

# A data folder that cannot be made: from a menu nobody reads the terminal, so the launcher
# has the game show why in its own message box (which waits for the player), and exits 1.
blocker=$scratch/a-file
touch "$blocker"
(exec env HOME="$home" XDG_DATA_HOME="$blocker" QT_QPA_PLATFORM=offscreen "$prefix/bin/$exec_name" \
  >/dev/null 2>"$scratch/launcher-said") &
launcher=$!
game=
trap 'kill $game $launcher 2>/dev/null || true' EXIT
# The launcher's children: the game once it runs, briefly its own subshells before.
for _ in $(seq 100); do
  for child in $(pgrep -P "$launcher"); do
    grep -qa -- '--data-folder-failed' "/proc/$child/cmdline" 2>/dev/null && game=$child
  done
  [ -n "$game" ] && break
  sleep 0.1
done
[ -n "$game" ] || fail "the launcher started no game to say why it cannot start"
sleep 0.5
kill -0 "$game" 2>/dev/null || fail "the game told nothing: it ended at once"
told=$(tr '\0' '\n' <"/proc/$game/cmdline" | tail -n 3)
kill "$game"
status=0
wait "$launcher" || status=$?
[ "$status" -eq 1 ] || fail "the launcher that cannot start exits $status"
[ "$told" = "$(printf -- '--data-folder-failed\n%s\nNot a directory' "$blocker/kebda")" ] ||
  fail "the game was asked to tell: $told"
grep -q "$blocker/kebda: Not a directory" "$scratch/launcher-said" || fail "the launcher said: $(cat "$scratch/launcher-said")"
echo "installed layout and launcher OK"
