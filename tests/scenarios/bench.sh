#!/bin/sh
# Runs the bench briefly on every world and checks that it reports every figure; the figures
# themselves vary with the machine and are not judged here. A hidden window must draw nothing.
out=$("$1" --seconds 1 --loads 3) || exit 1
echo "$out"
for figure in 'launch to first picture' 'launch to dashboard' \
    'tap on an episode to first picture' 'menu at rest' 'hidden window' \
    'winter frame' 'winter draw' 'winter step without drawing' \
    'summer frame' 'summer draw' 'summer step without drawing' \
    'town frame' 'town draw' 'town step without drawing' \
    'peak memory' 'memory over 3 loads'; do
    echo "$out" | grep -q "^$figure: " || { echo "no $figure line"; exit 1; }
done
echo "$out" | grep -q "^hidden window: 0 pictures" || { echo "a hidden window drew"; exit 1; }
