#!/bin/sh
# The autopilot plays a level of a kind other than a ride (parking, a course, rings, missiles, a
# chase, a police scene) with the traffic on, with the taxi and no upgrades, and must win it.
# Arguments: the playtest, the episode, the level and the seed.
playtest=$1 episode=$2 level=$3 seed=$4
printf 'level %s %s 1\nuntil state GAMEPLAY 10\ndrive\nexpect state LEVELCOMPLETE\n' \
    "$episode" "$level" | "$playtest" --seed "$seed" - || exit 1
echo "episode $episode level $level seed $seed: won"
