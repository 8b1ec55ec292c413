#!/bin/sh
# A level file with a stop beyond its road's end: the game ends at start-up with one line that
# names the file, the key and the level, and a non-zero status.
# Usage: broken-level-file.sh GAME ASSETS WORKDIR
set -u
game=$1 assets=$2 work=$3
rm -rf "$work" && mkdir -p "$work" && cp -r "$assets" "$work/assets" || exit 1
# The first stop of the summer valley's first level, moved far past the road's end.
sed -i '0,/"at": 210/s//"at": 99999/' "$work/assets/levels/summer.json"
grep -q '"at": 99999' "$work/assets/levels/summer.json" || { echo "the file was not broken"; exit 1; }
out=$(VELMONTRA_ASSETS="$work/assets" "$game" --data-dir "$work/data" 2>&1)
status=$?
echo "$out"
[ "$status" -ne 0 ] || { echo "status 0"; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "more than one line"; exit 1; }
printf '%s\n' "$out" | grep -q 'summer.json: levels\[0\].stops\[0\].at (level 1) must lie between' ||
    { echo "the line does not name the file, the key and the level"; exit 1; }
