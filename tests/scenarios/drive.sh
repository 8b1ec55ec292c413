#!/bin/sh
# Plays a drive from a prepared save in a fresh data folder, then checks that the finished level
# is in the save file: the coins it earned and the next level unlocked.
playtest=$1 save=$2 data=$3 script=$4
rm -rf "$data" && mkdir -p "$data" && cp "$save" "$data/save.txt" || exit 1
"$playtest" --data-dir "$data" "$script" || exit 1
# A key's value in a save file.
value() { tr ';' '\n' <"$1" | sed -n "s/^ *$2 : \([^ ]*\) :.*/\1/p"; }
before=$(value "$save" totalCoins)
coins=$(value "$data/save.txt" totalCoins)
unlocked=$(value "$data/save.txt" unlockLevelsArrays0)
echo "saved: $coins coins, level $unlocked of the winter pass unlocked"
[ "${coins:-0}" -gt "${before:-0}" ] || { echo "the ride's coins are not in the save"; exit 1; }
[ "${unlocked:-0}" -eq 2 ] || { echo "level 2 is not unlocked in the save"; exit 1; }
