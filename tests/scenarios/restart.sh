#!/bin/sh
# Plays scripts one after another on one data folder, each a launch of its own, and checks the
# save file between them: each argument after the folder is a script to play, or KEY=VALUE,
# which the save must hold by then (an empty VALUE: the key is not saved at all; "status-N": the
# coins of the last script's last `status` line less N, for a balance the ride itself changes),
# or a file named *save.txt, which becomes the save. A script may write @YEARS_AGO_N@ for the
# year N years before this one, so that an age stays an age. Shots land in the data folder.
# PLAYTEST_OPTIONS, when set, go to every launch ("--menus older").
playtest=$1 data=$2
shift 2
rm -rf "$data" && mkdir -p "$data" && cd "$data" || exit 1
# A key's value in a save file.
value() { [ -f "$1" ] && tr ';' '\n' <"$1" | sed -n "s/^ *$2 : \([^ ]*\) :.*/\1/p"; }
for step in "$@"; do
    case $step in
    *=*)
        key=${step%%=*} want=${step#*=}
        case $want in status-*)
            shown=$(sed -n 's/.*"coins":\([-0-9]*\).*/\1/p' "$data/out.txt" | tail -n 1)
            want=$((shown - ${want#status-})) ;;
        esac
        got=$(value "$data/save.txt" "$key")
        [ "$got" = "$want" ] || { echo "the save holds $key '$got', not '$want'"; exit 1; }
        echo "saved: $key '$got'"
        ;;
    *save.txt)
        cp "$step" "$data/save.txt" || exit 1
        ;;
    *)
        year=$(date +%Y)
        perl -pe "s/\@YEARS_AGO_(\d+)\@/$year - \$1/ge" "$step" >"$data.script" || exit 1
        # shellcheck disable=SC2086
        "$playtest" $PLAYTEST_OPTIONS --data-dir "$data" "$data.script" >"$data/out.txt" ||
            { cat "$data/out.txt"; echo "in $step"; exit 1; }
        ;;
    esac
done
