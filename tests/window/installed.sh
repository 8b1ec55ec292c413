#!/usr/bin/env bash
# The installed game: cmake --install into a fresh prefix, then the game started from another
# folder reads the installed assets and media (not the source tree's or the build's) and plays
# through the same window test as the build's game. The icon and the desktop entry are there.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
unset VELMONTRA_ASSETS VELMONTRA_MEDIA
share="$work/prefix/share"
app=com.quorvane.velmontra
[ -s "$share/icons/hicolor/256x256/apps/$app.png" ] || { echo "no icon"; exit 1; }
grep -qx "Icon=$app" "$share/applications/$app.desktop" || { echo "no desktop entry"; exit 1; }
grep -qx "Exec=velmontra" "$share/applications/$app.desktop"
mkdir "$work/elsewhere"
cd "$work/elsewhere"
# The window test keeps the game's log in its own folder: it is asked where the game read from.
VELMONTRA_KEEP_LOG="$work/velmontra.log" "$here/dashboard.sh" "$work/prefix/bin/velmontra"
grep -q "Assets from $share/velmontra/assets, media from $share/velmontra/media" \
    "$work/velmontra.log" || { echo "the installed game read elsewhere:"; grep "Assets from" "$work/velmontra.log"; exit 1; }
echo "installed game: passed"
