#!/usr/bin/env bash
# The game in a real window under Xvfb, in hostile conditions: a tiny window that is resized on
# the dashboard and in a level, and the window closed at several moments (on the splash, as a
# level loads, on the crash popup, while driving). Each run must end cleanly, without a fault,
# and leave the save whole, with the progress it had.
set -euo pipefail
playtest=$1 game=$2 save=$3
# shellcheck source=xvfb.sh
. "$(dirname "$0")/xvfb.sh"

fail() { echo "$1"; tail -n 20 "$work/$run/out.txt" "$work/$run/data/velmontra.log" 2>/dev/null; exit 1; }
# Waits until the run's log holds the words, for up to two minutes.
wait_for_log() {
    for _ in $(seq 1200); do
        grep -q "$1" "$work/$run/data/velmontra.log" 2>/dev/null && return 0
        kill -0 "$game_pid" 2>/dev/null || fail "$run: ended before \"$1\""
        sleep 0.1
    done
    fail "$run: no \"$1\" after 120 s"
}
# Starts a run: NAME then the program and its arguments, in a data folder with the save.
start() {
    run=$1
    shift
    mkdir -p "$work/$run/data"
    cp "$save" "$work/$run/data/save.txt"
    "$@" --data-dir "$work/$run/data" >"$work/$run/out.txt" 2>&1 &
    game_pid=$!
}
# Closes the window (without a window manager a terminate signal is the same request) and
# checks the run ended cleanly, within 30 s on a busy machine, and kept the save's progress.
close() {
    kill -TERM "$game_pid"
    for _ in $(seq 300); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && fail "$run: did not close"
    wait "$game_pid" || fail "$run: ended with status $?"
    game_pid=
    grep -q "fault" "$work/$run/out.txt" && fail "$run: a fault"
    grep -q "unlockLevelsArrays0 : 12 :" "$work/$run/data/save.txt" || fail "$run: the save lost its progress"
    echo "$run: closed cleanly, the save kept"
}
window_of() { xdotool search --sync --onlyvisible --pid "$game_pid" | head -n 1; }
script() { echo "$work/$1.txt"; }
printf 'until scene UIDashboard 20\ntap? ConsentAccept\nlevel 1 1\ndrive 900\n' >"$(script drive)"
printf 'until scene UIDashboard 20\ntap? ConsentAccept\nlevel 1 2\ncrash\nwait 900\n' >"$(script crash)"

# A tiny window, made large and small again on the dashboard.
start tiny "$game" --size 200x150
wait_for_log 'Scene "UIDashboard" loaded'
w=$(window_of)
for size in "1280 720" "200 150" "640 360"; do
    # shellcheck disable=SC2086
    xdotool windowsize "$w" $size
    sleep 1
done
close

# Resized while driving a level.
start resized "$playtest" --window --size 640x360 "$(script drive)"
wait_for_log 'Scene "Crag_Bus_Driving_Win" loaded'
sleep 3
w=$(window_of)
for size in "200 150" "1280 720" "320 240"; do
    # shellcheck disable=SC2086
    xdotool windowsize "$w" $size
    sleep 2
done
close

# Closed at once, on the splash.
start on-splash "$playtest" --window --size 640x360 "$(script drive)"
wait_for_log 'Scene "Splash" loaded'
close
# Closed as the level loads.
start loading "$playtest" --window --size 640x360 "$(script drive)"
wait_for_log 'Scene "Crag_Bus_Driving_Win" loaded'
close
# Closed on the crash popup.
start crashed "$playtest" --window --size 640x360 "$(script crash)"
wait_for_log 'submenuNew-*CRASHED'
sleep 1
close
echo "hostile window: passed"
