#!/bin/sh
# Runs the bench briefly and checks that it reports every figure; the figures themselves vary
# with the machine and are not judged here.
out=$("$1" --seconds 2) || exit 1
echo "$out"
for figure in start-up load frame step draw 'peak memory'; do
    echo "$out" | grep -q "^$figure" || { echo "no $figure line"; exit 1; }
done
