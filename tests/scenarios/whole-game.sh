#!/bin/sh
# The whole game in one launch from a fresh data folder, as a player plays it with taps and the
# autopilot: the age gate, the garage, and every level of the three episodes in turn from the
# episode menu, each won and carried on from with Continue, with what pops up on the way (an
# ad, the rate-us question) closed by its own buttons. Nothing is skipped and no coins are
# bought: the second and third episodes must open by play. The save is read at the end.
#   whole-game.sh PLAYTEST DATA
playtest=$1 data=$2
rm -rf "$data" && mkdir -p "$data" || exit 1
fail() { echo "whole game: $*"; exit 1; }
# A key's value in the save file.
value() { tr ';' '\n' <"$data/save.txt" | sed -n "s/^ *$1 : \([^ ]*\) :.*/\1/p"; }
scene() {
    case $1 in
    1) echo Crag_Bus_Driving_Win ;;
    2) echo Crag_Bus_Driving_Summer ;;
    3) echo Tamsk_Env_Final ;;
    esac
}

# The way from the episode menu into the episode's highest unlocked level: the first card is in
# front and starts with Play; the second starts from its own card; the third comes to the front
# at a tap and starts at the next.
enter() {
    case $1 in
    1) echo "tap nextBtn" ;;
    2) echo "tap Episode2" ;;
    3) printf 'tap Episode3\nwait 1.5\ntap Episode3\n' ;;
    esac
}

# One level from the episode menu to the episode menu again. The status line at its start says
# which level is played and with what balance.
level() {
    episode=$1 number=$2
    [ "$episode" -lt 3 ] && echo "expect text \"$number/12\""
    enter "$episode"
    # The first start asks for the controls; the steering wheel it is.
    [ "$episode$number" = 11 ] && printf 'expect visible LevelSettingsPopup\ntap btnControl2\n'
    cat <<EOF
until scene $(scene "$episode") 30
until state GAMEPLAY 10
status
# A touch ends the intro flight.
wait 1
touch 640 360
EOF
    [ "$number" = 1 ] && echo "shot $data/episode$episode-first.png"
    cat <<EOF
drive
# The rate-us question comes in the popup's place on some completions: no, thank you.
wait 1
tap? No
expect state LEVELCOMPLETE
expect visible btnContinue
EOF
    [ "$number" = 12 ] && echo "shot $data/episode$episode-end.png"
    cat <<'EOF'
tap btnContinue
tap? AdClose
until scene MenusScene 10
tap nextBtnFromSelection
expect state EPISODEMENU
tap? AdClose
EOF
}

{
    cat <<EOF
until scene UIDashboard 15
until visible AgeVerification 2
tap DayInput
type 14
tap MonthInput
type 7
tap YearInput
type $(($(date +%Y) - 30))
tap ConfirmAge
until visible ConsentAccept 10
tap ConsentAccept
tap Play
until scene MenusScene
expect state VEHICLESELECTIONMENU
tap nextBtnFromSelection
expect state EPISODEMENU
tap? AdClose
EOF
    for episode in 1 2 3; do
        for number in 1 2 3 4 5 6 7 8 9 10 11 12; do level "$episode" "$number"; done
    done
    echo "shot $data/after-the-game.png"
    echo status
} >"$data/script.txt"

"$playtest" --data-dir "$data" "$data/script.txt" >"$data/out.txt" 2>&1 ||
    { tail -n 20 "$data/out.txt"; fail "the playtest failed"; }

# Every level was played once, in order, and each paid: the balance rose from one start to the
# next and was never below zero.
played=$(perl -ne 'print "$1-$2\n" if /^\{.*"episode":(\d+).*"level":(\d+)/' "$data/out.txt" |
    sed '$d' | tr '\n' ' ')
want=$(for e in 1 2 3; do for l in 1 2 3 4 5 6 7 8 9 10 11 12; do printf '%s-%s ' $e $l; done; done)
[ "$played" = "$want" ] || fail "the levels played were $played"
coins=$(perl -ne 'print "$1\n" if /^\{.*"coins":(-?\d+)/' "$data/out.txt")
echo "balance at each start and at the end:" $coins
last=-1
for c in $coins; do
    [ "$c" -gt "$last" ] || fail "the balance fell or stood still: $last, then $c"
    last=$c
done
[ "$(value totalCoins)" = "$last" ] || fail "the save holds $(value totalCoins) coins, not $last"
# Every episode is open, and each came round to its first level after its twelfth.
for i in 0 1 2; do
    [ "$(value episodeUnlockArray$i)" = True ] || fail "episode $((i + 1)) is not open in the save"
    [ "$(value unlockLevelsArrays$i)" = 1 ] ||
        fail "episode $((i + 1)) holds level $(value unlockLevelsArrays$i) in the save"
done
echo "whole game: passed"
