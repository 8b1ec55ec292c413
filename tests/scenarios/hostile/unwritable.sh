#!/bin/sh
# A data folder that cannot be written to: the game plays on, tells the player, and the save
# that was there is left as it was. A read-only folder where permissions bind (not for root);
# for root, a directory where the save's temporary file must go fails the same open.
playtest=$1 data=$2 script=$3 save=$4
rm -rf "$data" && mkdir -p "$data" && cp "$save" "$data/save.txt" || exit 1
if [ "$(id -u)" -eq 0 ]; then
    mkdir "$data/save.txt.tmp"
else
    # The log cannot be written either; it goes to the terminal.
    chmod a-w "$data"
fi
"$playtest" --data-dir "$data" "$script"
status=$?
chmod u+w "$data"
[ $status -eq 0 ] || exit 1
cmp "$save" "$data/save.txt" || { echo "the save file changed"; exit 1; }
echo "unwritable data folder: survived, the player told, the save kept"
