# Sourced by the window tests: a work folder and an X server of their own under Xvfb, both gone
# at exit, with the game in $game_pid if it still runs.
work=$(mktemp -d)
display=:$((90 + RANDOM % 800))
cleanup() {
    [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    # A caller that wants the game's log (the installed game's test) names where to keep it.
    [ -n "${VELMONTRA_KEEP_LOG:-}" ] && cp "$work/data/velmontra.log" "$VELMONTRA_KEEP_LOG" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
