#!/bin/sh
# Buys in the garage, launches again on the same data folder, and checks that what was bought
# is in the save and still there: the upgrade, the colour, the wheel, the vehicle, the balance.
playtest=$1 data=$2 scripts=$(dirname "$0")/garage
rm -rf "$data" && mkdir -p "$data" && cp "$scripts/save.txt" "$data/save.txt" || exit 1
"$playtest" --data-dir "$data" "$scripts/buy.txt" || exit 1
# A key's value in a save file.
value() { tr ';' '\n' <"$data/save.txt" | sed -n "s/^ *$1 : \([^ ]*\) :.*/\1/p"; }
check() {
    got=$(value "$1")
    [ "$got" = "$2" ] || { echo "$1 is '$got' in the save, not $2"; exit 1; }
}
check totalCoins 7400
check vehicleArrayEngineCurrentUpgradeLevel0 2
check vehicleCurrentColor0 3
check vehicleCurrentWheel0 3
check vehicleUnlockArray1 True
cd "$data" && "$playtest" --data-dir "$data" --size 1280x720 "$scripts/after.txt" || exit 1
echo "bought and kept: engine 2, colour 3, wheel 3, the second vehicle; the road is in $data/road.png"
