#!/bin/sh
# The episode menu and the settings, played as a player would, over two launches on one data
# folder where a choice must survive a restart; the save file is read between them.
#   episodes.sh PLAYTEST DATA FLOW
playtest=$1 data=$2 flow=$3
rm -rf "$data" && mkdir -p "$data" || exit 1
fail() { echo "$flow: $*"; exit 1; }
# A key's value in the save file.
value() { tr ';' '\n' <"$data/save.txt" | sed -n "s/^ *$1 : \([^ ]*\) :.*/\1/p"; }
# The save of a player who has passed the age gate, with this balance (the first one's).
balance() {
    echo "hasCheckedAge : True : System.Boolean ; isValidAge : True : System.Boolean ;" \
        "totalCoins : ${1:-1000} : System.Int32" >"$data/save.txt"
}
balance
# Plays the lines on standard input after opening the episode menu.
play() {
    { cat <<'OPEN'
until scene UIDashboard 15
# The play bar slides in first.
wait 1.5
# A player past the age gate is asked for consent once.
tap? ConsentAccept
tap Play
until scene MenusScene
tap nextBtnFromSelection
expect state EPISODEMENU
tap? AdClose
OPEN
      cat; } | "$playtest" --data-dir "$data" - || fail "the playtest failed"
}

case $flow in
controls)
    # The first start from the carousel asks for the controls; tilt is chosen and the level
    # starts. The next launch starts at once, with tilt still chosen.
    play <<'EOF2'
tap nextBtn
expect visible LevelSettingsPopup
expect text "drag the wheel"
expect text "A / D steer"
tap btnControl3
until scene Crag_Bus_Driving_Win
expect state GAMEPLAY
expect hidden LevelSettingsPopup
EOF2
    [ "$(value accelerometerFactor)" = 1 ] || fail "tilt is not saved"
    play <<'EOF2'
tap nextBtn
expect hidden LevelSettingsPopup
until scene Crag_Bus_Driving_Win
expect state GAMEPLAY
EOF2
    ;;
cancel)
    # Cancel leaves the player on the episode menu and asks again at the next start; OK drives
    # on with the controls shown and remembers that they were seen.
    play <<'EOF2'
tap nextBtn
expect visible LevelSettingsPopup
tap btnCancel
expect state EPISODEMENU
tap? AdClose
expect hidden LevelSettingsPopup
tap nextBtn
expect visible LevelSettingsPopup
tap btnOk
expect hidden LevelSettingsPopup
until scene Crag_Bus_Driving_Win
EOF2
    # The back key under the popup leaves for the garage and takes the popup along.
    rm -f "$data/store.json"
    play <<'EOF2'
tap nextBtn
expect visible LevelSettingsPopup
key Escape
expect state VEHICLESELECTIONMENU
expect hidden LevelSettingsPopup
EOF2
    ;;
buy)
    # Exactly the price: the summer valley is bought, the balance is gone, and after a restart
    # its card starts its first level.
    balance 5200
    play <<'EOF2'
expect text "5200 coins"
tap Episode2
expect state EPISODEUNLOCK
expect visible UnlockLevelMenuNew
expect text "5200 coins will be deducted"
tap btnUnlock
expect state EPISODEMENU
tap? AdClose
expect hidden UnlockLevelMenuNew
expect visible Episode2
EOF2
    [ "$(value totalCoins)" = 0 ] || fail "the price is not paid in the save"
    [ "$(value episodeUnlockArray1)" = True ] || fail "the episode is not saved as bought"
    play <<'EOF2'
expect text "1/12"
tap Episode2
until scene Crag_Bus_Driving_Summer
expect state GAMEPLAY
EOF2
    ;;
refuse)
    # One coin short: the coins popup, and neither the balance nor the save changes.
    balance 5199
    play <<'EOF2'
tap Episode2
expect state OUTOFCOINSWHEELUPGRADE
expect hidden UnlockLevelMenuNew
expect visible LevelBuyCoin
tap NoBtnOnBuyCoin
expect state EPISODEMENU
tap? AdClose
expect hidden LevelBuyCoin
EOF2
    [ "$(value totalCoins)" = 5199 ] || fail "the balance changed"
    [ "$(value episodeUnlockArray1)" != True ] || fail "the episode was given away"
    ;;
reopen)
    # The unlock popup closed for the summer valley and opened again for the heights shows the
    # heights' price.
    balance 9000
    play <<'EOF2'
tap Episode2
expect text "5200 coins will be deducted"
tap btnClose
expect state EPISODEMENU
tap? AdClose
expect hidden UnlockLevelMenuNew
tap Episode3
expect state EPISODEMENU
tap? AdClose
wait 1.5
tap Episode3
expect state EPISODEUNLOCK
expect visible UnlockLevelMenuNew
expect text "8500 coins will be deducted"
tap btnClose
expect hidden UnlockLevelMenuNew
EOF2
    [ "$(value totalCoins)" = 9000 ] || fail "closing the popup paid"
    ;;
settings)
    # Settings from the episode menu: sound off and the steering wheel chosen, both saved;
    # then back to the garage and on to the main menu.
    play <<'EOF2'
tap settingsBtn
expect state LEVELSETTINGS
expect visible LevelSettings
tap btnSoundSlider
tap btnControl2
tap backBtn
expect state EPISODEMENU
tap? AdClose
expect hidden LevelSettings
tap settingsBtn
expect visible LevelSettings
tap backBtn
tap settingsBtn
key Escape
expect state EPISODEMENU
tap? AdClose
expect hidden LevelSettings
tap vehicleBtn
expect state VEHICLESELECTIONMENU
key Escape
until scene UIDashboard
expect state MAINMENU
EOF2
    [ "$(value isSound)" = False ] || fail "sound off is not saved"
    [ "$(value accelerometerFactor)" = 0 ] || fail "the steering wheel is not saved"
    ;;
*) fail "no such flow" ;;
esac
echo "$flow: passed"
