#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Needs no display and no sound card.
# With --sanitize it builds and tests under AddressSanitizer and UndefinedBehaviorSanitizer; with
# --tsan it builds the services' tests alone and runs them under ThreadSanitizer.
set -euo pipefail
VELMONTRA_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$VELMONTRA_ROOT/tools/prepare.sh"
preset=default
[ "${1:-}" = "--sanitize" ] && preset=sanitize
[ "${1:-}" = "--tsan" ] && preset=tsan
velmontra_install_packages
velmontra_build "$preset"
export SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$VELMONTRA_ROOT/tests/leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
jobs=${VELMONTRA_JOBS:-$(nproc)}
if [ "$preset" = tsan ]; then
    ctest --preset "$preset" -j "$jobs"
elif [ "$preset" = sanitize ]; then
    # The software GL driver is unloaded before the leak check runs, so what it keeps cannot be
    # told from ours: the tests that draw are checked for everything but leaks.
    # Tests go in by name, or by the suite of a fixture that draws.
    drawing='Render|Display|Picture|Screen|Shot|Autopilot|scenario\.|window\.'
    drawing="$drawing|Respawn|Carriers|RideScenery|TryAgainPanel|OlderMenus|OlderKnocks|WinterEpisode|SummerValley"
    drawing="$drawing|FollowViews|OlderMainMenuLayout"
    # The ten simulated minutes of traffic run without the sanitizers only: under them they take
    # more than half an hour, on code that the shorter traffic tests run too.
    long='TenMinutesOnThePass'
    ctest --preset "$preset" -j "$jobs" -E "$drawing|$long"
    ASAN_OPTIONS=detect_leaks=0 ctest --preset "$preset" -j "$jobs" -R "$drawing" -LE variant
else
    ctest --preset "$preset" -j "$jobs"
fi
