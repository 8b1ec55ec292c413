#!/bin/sh
# The autopilot plays one ride with the traffic on, with the taxi and no upgrades, and must win
# it on a reasonable share of its fuel: at least a third (the ride is not too short for the
# tank) and at most 85 % (an ordinary driver gets there too). Arguments: the playtest, the
# episode, the level and the seed.
playtest=$1 episode=$2 level=$3 seed=$4
out=$(printf 'level %s %s 1\nuntil state GAMEPLAY 10\nstatus\ndrive\nexpect state LEVELCOMPLETE\nstatus\n' \
    "$episode" "$level" | "$playtest" --seed "$seed" -) || { echo "$out"; exit 1; }
fuel=$(echo "$out" | sed -n 's/.*"fuel":\([0-9]*\).*/\1/p')
full=$(echo "$fuel" | head -n 1) left=$(echo "$fuel" | tail -n 1)
[ -n "$full" ] && [ "$full" -gt 0 ] || { echo "no fuel at the start: $out"; exit 1; }
used=$(( (full - left) * 100 / full ))
echo "episode $episode level $level seed $seed: won, $((full - left)) of $full s of fuel used ($used %)"
[ $((3 * (full - left))) -ge "$full" ] || { echo "less than a third of the fuel used"; exit 1; }
[ $((100 * (full - left))) -le $((85 * full)) ] || { echo "more than 85 % of the fuel used"; exit 1; }
