#!/usr/bin/env bash
# The real game in a real window: clicks through the first run with the mouse, resizes, cranks, minimises, and closes
# the window. It checks the drawing path that the game takes with and without being asked, and the window's icon.
# Usage: xvfb-run tests/window.sh ZENTARA ZENTARA-PLAY
set -euo pipefail
data=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

screens=$(printf 'wait 1\nlook\ntap AcceptTerms\nwait 1\nlook\nboot\nwait 1\nlook\n' | "$2" -)

# Moves the mouse to where zentara-play saw an object, which it gives on the 1080x1920 screen from the bottom left.
point_at() {
    IFS=, read -r x y < <(grep -m1 -oP "^  (tap|world) .*/$1  \K[0-9,]+" <<<"$screens")
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((WIDTH / 2 + (x - 540) * HEIGHT / 1920)) $((HEIGHT - y * HEIGHT / 1920))
}

# Up to four minutes: under the sanitizers, beside a whole suite, the game's frames come slowly and so do its events.
retry() {
    for _ in $(seq 960); do
        if "$@"; then return; fi
        sleep 0.25
    done
    echo "Gave up on: $*" >&2
    return 1
}

has_event() { grep -qs "$1" "$data"/analytics*; }

answer_questions() {
    # On the graphics card's path, SDL makes the window anew as it starts its renderer.
    window=$(xdotool search --onlyvisible --name '^Zentara$' 2>/dev/null) || return 1
    point_at AcceptTerms && xdotool click 1
    point_at ConsentAcceptAll && xdotool click 1
    has_event fresh_location_start
}

# Cranking for a while is what unlocks the first feature.
crank() {
    point_at Crank && xdotool mousedown 1
    has_event feature_unlocked
}

openbox >/dev/null 2>&1 &
retry wmctrl -m >/dev/null 2>&1
# The X and GL libraries keep their memory until the process ends.
ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 "$1" --data-dir "$data" &
game=$!

retry answer_questions
# Xvfb has no graphics card, so the game draws with the processor and loads no GL at all.
uses_gl() { grep -qE 'libGL|_dri\.so|libgallium' "/proc/$1/maps"; }
if uses_gl $game; then
    echo "Without a graphics card, the game still loaded GL" >&2
    exit 1
fi
# Each output is read whole before the search: a grep that stops at the match breaks the writer's pipe, which pipefail
# counts as a failure.
if ! grep -q '= 128, 128,' <<<"$(xprop -id "$window" -notype 32c _NET_WM_ICON)"; then
    echo "The window has no icon" >&2
    exit 1
fi
# A second game on the same folder does not start, and says why in a window of its own.
"$1" --data-dir "$data" 2>/dev/null &
second=$!
says_it_cannot_start() { grep -q '"Zentara cannot start"' <<<"$(xwininfo -root -tree)"; }
retry says_it_cannot_start
kill "$second"
wait "$second" || true
# The window that said so took the focus with it.
xdotool windowactivate --sync "$window"
xdotool windowsize --sync "$window" 700 720
sleep 2
retry crank
xdotool mouseup 1

# Minimised, the loop waits for the window's events and the sound stops mixing, so the game uses no processor.
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
xdotool windowminimize "$window"
sleep 1
before=$(ticks)
sleep 2
if (($(ticks) - before > 10)); then
    echo "Minimised, the game used $(($(ticks) - before)) hundredths of a second of processor in two seconds" >&2
    exit 1
fi
wmctrl -i -a "$window"
sleep 1
wmctrl -i -c "$window"
wait $game
grep -q GameVersion "$data/SaveFile.es3"

# Asked for, the graphics card's path is taken even on a software GL.
ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 "$1" --data-dir "$data/gpu" --renderer gpu &
game=$!
opened() { window=$(xdotool search --onlyvisible --pid $game --name '^Zentara$' 2>/dev/null); }
retry opened
if ! uses_gl $game; then
    echo "With --renderer gpu, the game did not draw with GL" >&2
    exit 1
fi
wmctrl -i -c "$window"
wait $game
