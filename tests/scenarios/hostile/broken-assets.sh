#!/bin/sh
# Assets missing or damaged, one at a time, in a copy of the asset folder. What every screen
# needs ends the game at launch with one clear line and a non-zero status; the rest, and missing
# fonts, the game survives, playing on with what it has.
#
#     broken-assets.sh GAME PLAYTEST ASSETS FOLDER SCRIPT
game=$1 playtest=$2 assets=$3 folder=$4 script=$5
rm -rf "$folder" && mkdir -p "$folder" || exit 1
failed=0
# A copy of the assets with one thing done to it: "rm PATH" or "cut PATH" (half the file).
broken() {
    copy="$folder/$1" && shift
    cp -r "$assets" "$copy" || exit 1
    case $1 in
    rm) if [ "$2" = . ]; then rm -rf "$copy"; else rm -rf "${copy:?}/$2"; fi ;;
    cut) head -c "$(($(wc -c <"$copy/$2") / 2))" "$copy/$2" >"$copy/$2.half" && mv "$copy/$2.half" "$copy/$2" ;;
    esac
}
# The game at launch must end with one line naming the broken assets.
ends() {
    name=$1 && shift
    broken "$name" "$@"
    out=$(VELMONTRA_ASSETS="$folder/$name" "$game" --data-dir "$folder/$name-data" 2>&1)
    status=$?
    if [ $status -ne 0 ] && [ $status -lt 128 ] && [ "$(echo "$out" | wc -l)" -eq 1 ] &&
        echo "$out" | grep -q "broken assets"; then
        echo "$name: ends with \"$out\""
    else
        echo "$name: FAILED (status $status): $out"
        failed=1
    fi
}
# The playtest must play the script to its end, without a fault.
survives() {
    name=$1 && shift
    broken "$name" "$@"
    if VELMONTRA_ASSETS="$folder/$name" "$playtest" --data-dir "$folder/$name-data" "$script" \
        >"$folder/$name.out" 2>&1; then
        echo "$name: survived"
    else
        echo "$name: FAILED"
        tail -n 5 "$folder/$name.out"
        failed=1
    fi
}
ends no-assets rm .
ends no-texts rm texts
ends cut-texts cut texts/en/popups.json
ends no-vehicles rm vehicles
ends cut-level cut levels/summer.json
ends no-road rm roads
FONTCONFIG_FILE="$folder/no-fonts.conf"
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$FONTCONFIG_FILE"
export FONTCONFIG_FILE
survives no-fonts none
unset FONTCONFIG_FILE
[ $failed -eq 0 ]
