#!/bin/sh
# Plays a script from a prepared save in a fresh data folder, then checks entries of the save
# file it left: each further argument is KEY=VALUE, where the value "status-N" stands for the
# coins of the script's last `status` line less N (for a balance that the ride itself changes).
playtest=$1 save=$2 data=$3 script=$4
shift 4
rm -rf "$data" && mkdir -p "$data" && cp "$save" "$data/save.txt" || exit 1
"$playtest" --data-dir "$data" "$script" >"$data/out.txt" || { cat "$data/out.txt"; exit 1; }
# A key's value in a save file.
value() { tr ';' '\n' <"$1" | sed -n "s/^ *$2 : \([^ ]*\) :.*/\1/p"; }
shown=$(sed -n 's/.*"coins":\([-0-9]*\).*/\1/p' "$data/out.txt" | tail -n 1)
for check in "$@"; do
  key=${check%%=*} want=${check#*=}
  case $want in status-*) want=$((shown - ${want#status-})) ;; esac
  got=$(value "$data/save.txt" "$key")
  [ "$got" = "$want" ] || { echo "saved $key is ${got:-missing}, not $want"; exit 1; }
  echo "saved $key is $want"
done
