#!/usr/bin/env bash
# The game in a real window under Xvfb, driven by real mouse and key events: it shows the
# splash and then the dashboard with the age gate, a birth date typed into its fields passes it,
# Accept answers the services' consent dialog, a click on Play opens the garage, the back key returns to the
# dashboard, and a request to close ends the game cleanly.
set -euo pipefail
game=$1
# shellcheck source=xvfb.sh
. "$(dirname "$0")/xvfb.sh"

"$game" --data-dir "$work/data" --size 1280x720 >"$work/game.log" 2>&1 &
game_pid=$!

# Waits until the game's log says that scene has been loaded (the n-th time).
wait_for_scene() {
    local scene=$1 times=${2:-1}
    for _ in $(seq 300); do
        local seen
        seen=$(grep -c "Scene \"$scene\" loaded" "$work/data/velmontra.log" 2>/dev/null || true)
        if [ "${seen:-0}" -ge "$times" ]; then
            return 0
        fi
        kill -0 "$game_pid" 2>/dev/null || { echo "the game ended early"; cat "$work/game.log"; exit 1; }
        sleep 0.1
    done
    echo "no scene $scene after 30 s"; cat "$work/game.log"; exit 1
}

wait_for_scene Splash
wait_for_scene UIDashboard
grep -q "Full-screen video played: [1-9][0-9]* frames" "$work/data/velmontra.log" || { echo "no splash video"; exit 1; }
grep -q "Still splash shown" "$work/data/velmontra.log" || { echo "no still splash"; exit 1; }
sleep 1
window=$(xdotool search --sync --name Velmontra | head -n 1)
# A fresh save meets the age gate: day, month and year side by side above Confirm.
type_into() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.2
    xdotool type --window "$window" "$3"
    xdotool key --window "$window" Return
    sleep 0.2
}
type_into 480 312 14
type_into 616 312 3
type_into 776 312 1990
xdotool mousemove --window "$window" 640 512 click 1
for _ in $(seq 50); do grep -q "Loading Opaline Config" "$work/data/velmontra.log" && break; sleep 0.1; done
grep -q "Loading Opaline Config" "$work/data/velmontra.log" || { echo "the age gate did not pass"; cat "$work/game.log"; exit 1; }
# The services' consent dialog comes up in the middle; Accept is the right button at its foot.
xdotool mousemove --window "$window" 790 494 click 1
for _ in $(seq 50); do grep -q "OnInitOpalineSuccess" "$work/data/velmontra.log" && break; sleep 0.1; done
grep -q "OnInitOpalineSuccess" "$work/data/velmontra.log" || { echo "consent did not start the ads"; tail -5 "$work/data/velmontra.log"; exit 1; }
# Play sits in the middle of the screen, a little below the centre.
xdotool mousemove --window "$window" 640 480 click 1
wait_for_scene MenusScene
sleep 0.5
xdotool key --window "$window" Escape
wait_for_scene UIDashboard 2
# Without a window manager there is no close button: a terminate signal is the same request.
kill -TERM "$game_pid"
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game_pid" 2>/dev/null; then echo "the game did not close"; exit 1; fi
wait "$game_pid" || { echo "the game ended with status $?"; cat "$work/game.log"; exit 1; }
echo "dashboard in a window: passed"
