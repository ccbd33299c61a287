#!/usr/bin/env bash
# The same seed and script draw the same picture twice: the kit after some input, mid-animation.
# Usage: tests/same-screenshot.sh ZENTARA-PLAY
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
kit=$(cd "$(dirname "$0")/fixtures/kit" && pwd)

for run in 1 2; do
    "$1" --seed 7 --now 2026-03-10T12:00:00 - <<SCRIPT
assets $kit
no-configuration
scene Kit
wait 0.5
tap BuyJuice
drag "An hour ahead" 0 300
drag Volume/Handle 120 0
wait 0.15
screenshot $out/$run.png
SCRIPT
done
cmp "$out/1.png" "$out/2.png"
