#!/bin/sh
# The monkey, from the menus and from inside a level of every kind, in both generations of
# menus: random taps, holds, drags and keys, then known taps and the back key must find the way
# on to the main menu or a level in play. The playtest fails a run on an engine fault, a negative
# balance or no way on; this also fails it on a crash or a save file left empty.
#
#     monkey.sh PLAYTEST FOLDER ACTIONS SEEDS [PATTERN]
#
# Each line of places.txt is played once a seed (SEEDS: "1 2 3"), ACTIONS actions a run; only
# the lines that match PATTERN (grep's, e.g. "^older") when it is given. JOBS runs that many at
# once (1).
# A failed run keeps its folder, with the script, the output and the log.
here=$(cd "$(dirname "$0")" && pwd)

# One run: --one PLAYTEST FOLDER ACTIONS SEED GENERATION SAVE PLACE...; prints one line.
if [ "$1" = --one ]; then
    playtest=$2 folder=$3 actions=$4 seed=$5 generation=$6 save=$7
    shift 7
    name="$generation-$save-$(echo "$*" | tr ' ' '-')-seed$seed"
    data="$folder/$name"
    mkdir -p "$data"
    [ "$save" = fresh ] || cp "$here/$save.save.txt" "$data/save.txt"
    {
        if [ "$1" != menus ]; then
            echo "until scene UIDashboard 15"
            echo "tap? ConsentAccept"
            echo "level $*"
        fi
        echo "monkey $actions"
        echo "wayon 90"
        echo "status"
    } >"$data/script.txt"
    options=""
    [ "$generation" = older ] && options="--menus older"
    # shellcheck disable=SC2086
    "$playtest" $options --seed "$seed" --data-dir "$data" "$data/script.txt" >"$data/out.txt" 2>&1
    status=$?
    why=""
    if [ $status -gt 128 ]; then
        why="crashed, signal $((status - 128))"
    elif [ $status -ne 0 ]; then
        why="status $status: $(grep -A1 '^playtest: line' "$data/out.txt" | tail -n 1 | sed 's/^ *//')"
    elif grep -q "runtime error:\|Sanitizer" "$data/out.txt"; then
        why="$(grep -m1 "runtime error:\|Sanitizer" "$data/out.txt")"
    elif [ "$save" != fresh ] && [ ! -s "$data/save.txt" ]; then
        why="the save file is empty"
    fi
    if [ -n "$why" ]; then
        echo "$name: FAILED ($why)"
    else
        echo "$name: passed"
        rm -rf "$data"
    fi
    exit 0
fi

playtest=$1 folder=$2 actions=$3 seeds=$4 only=${5:-.}
rm -rf "$folder" && mkdir -p "$folder" || exit 1
sed -e 's/ *#.*//' "$here/places.txt" | grep -e "$only" | while read -r generation save place; do
    [ -n "$generation" ] || continue
    for seed in $seeds; do echo "$seed $generation $save $place"; done
done >"$folder/runs.txt"
xargs -P "${JOBS:-1}" -L 1 "$0" --one "$playtest" "$folder" "$actions" <"$folder/runs.txt" |
    tee "$folder/results.txt"
runs=$(wc -l <"$folder/runs.txt")
failed=$(grep -c FAILED "$folder/results.txt")
echo "monkey: $runs runs of $actions actions ($((runs * actions)) in all), $failed failed"
[ "$runs" -gt 0 ] && [ "$failed" -eq 0 ]
