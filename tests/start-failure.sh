#!/usr/bin/env bash
# A game that cannot use its data folder says why in a window of its own, not only on the terminal, and ends once the
# player has pressed OK.
# Usage: xvfb-run tests/start-failure.sh ZENTARA
set -euo pipefail
place=$(mktemp)
said=$(mktemp)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -f "$place" "$said"' EXIT

# A folder below a file can be neither made nor written, whoever runs the game.
"$1" --data-dir "$place/data" 2>"$said" &
game=$!
box=
for _ in $(seq 120); do
    # Read whole before the search: a grep that stops at the match breaks xwininfo's pipe, which pipefail counts.
    box=$(grep -m1 '"Zentara cannot start"' <<<"$(xwininfo -root -tree)") && break
    sleep 0.25
done
[[ -n $box ]] || { echo "No window says why the game cannot start" >&2; exit 1; }
grep -q "^zentara: .*$place/data" "$said" || { echo "The terminal was not told either" >&2; exit 1; }

# The OK button is in the middle of the bottom row.
IFS='x+' read -r width height left top < <(grep -oP '\d+x\d+\+\d+\+\d+' <<<"$box" | head -1)
xdotool mousemove $((left + width / 2)) $((top + height * 72 / 100)) click 1
for _ in $(seq 40); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.25
done
kill -0 "$game" 2>/dev/null && { echo "OK does not close the window" >&2; exit 1; }
if wait "$game"; then echo "The game ended as if nothing were wrong" >&2; exit 1; fi
