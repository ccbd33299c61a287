#!/usr/bin/env bash
# The real game at rest in a 540x960 window under Xvfb, on a copy of the late-game save: the share of one core over
# 10 s once it has settled, and the peak memory, at 30 and at 60 frames a second. SuperTux's title screen, with SDL's
# software renderer, is measured in the same run as a yardstick. Several builds of the game may be given, to compare
# them in one run.
# Usage: scripts/measure-window.sh [GAME...]   (default: build/zentara; each GAME reads the assets/ nearest above it)
# Environment: SETTLE (seconds before measuring, default 20), SECONDS_MEASURED (default 10), SHOTS (a folder for a
# screenshot of each program as it was measured), ZENTARA_ARGS (more options for the game).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
settle=${SETTLE:-20}
measured=${SECONDS_MEASURED:-10}
games=("$@")
((${#games[@]})) || games=("$root/build/zentara")
supertux=/usr/games/supertux2
[[ -x $supertux ]] || { echo "SuperTux is missing: apt-get install supertux" >&2; exit 1; }

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT

# A fixed copy of each game and its assets, so that a build meanwhile changes nothing.
for index in "${!games[@]}"; do
    game=$(realpath "${games[index]}")
    assets=$(dirname "$game")
    while [[ ! -d $assets/assets && $assets != / ]]; do assets=$(dirname "$assets"); done
    [[ -d $assets/assets ]] || { echo "No assets/ above $game" >&2; exit 1; }
    mkdir -p "$work/game$index/bin"
    cp "$game" "$work/game$index/bin/zentara"
    cp -r "$assets/assets" "$work/game$index/assets"
done

# Xvfb writes its display's number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
DISPLAY=:$(<"$work/display")
export DISPLAY ALSOFT_DRIVERS=null

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_mib() { awk '/^VmHWM/ {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }

# Starts the command, lets it settle, and prints its share of one core over the measured span and its peak memory.
measure() {
    local key=$1 name=$2
    shift 2
    "$@" >"$work/$key.log" 2>&1 &
    local pid=$!
    sleep "$settle"
    kill -0 $pid 2>/dev/null || { echo "$name ended early:" >&2; tail "$work/$key.log" >&2; exit 1; }
    local before
    before=$(ticks $pid)
    sleep "$measured"
    local share peak
    share=$(awk -v used=$(($(ticks $pid) - before)) -v hz="$(getconf CLK_TCK)" -v span="$measured" \
        'BEGIN {printf "%.0f", 100 * used / hz / span}')
    peak=$(peak_mib $pid)
    names+=("$name") shares+=("$share") peaks+=("$peak")
    [[ -z ${SHOTS:-} ]] || { mkdir -p "$SHOTS" && import -window root "$SHOTS/$key.png"; }
    kill $pid
    wait $pid 2>/dev/null || true
}

# A save whose consent questions are answered, at the given frame rate.
data_folder() {
    local folder=$work/data-$1-$2
    cp -r "$root/tests/saves/late-game" "$folder"
    sed -i "s/\"FpsMode\":{\([^}]*\)\"value\":[0-9]/\"FpsMode\":{\1\"value\":$(($2 == 60))/" "$folder"/preferences.*
    grep -oP '"TemplateId": "\K[^"]+' "$work/game$1/assets/config/platform/PlatformSettings.json" |
        sed 's/.*/"platform.consent.&": 0/' | paste -sd, | sed 's/.*/{&}/' >"$folder/settings.json"
    echo "$folder"
}

names=() shares=() peaks=()
for index in "${!games[@]}"; do
    label=zentara
    ((${#games[@]} == 1)) || label="zentara ${games[index]}"
    for fps in 30 60; do
        # shellcheck disable=SC2086
        measure "zentara$index-$fps" "$label, $fps fps" "$work/game$index/bin/zentara" \
            --data-dir "$(data_folder "$index" $fps)" ${ZENTARA_ARGS:-}
    done
done
mkdir -p "$work/supertux"
# SDL's software renderer, with the window's framebuffer kept off GL, as the game's own blitter is.
measure supertux "SuperTux, title screen" env SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
    "$supertux" --userdir "$work/supertux" --window --geometry 540x960 --renderer sdl

# The game's figures also as shares of SuperTux's, which the targets are set in.
echo "| What | CPU, share of one core | peak memory |"
echo "|---|---|---|"
last=$((${#names[@]} - 1))
for index in "${!names[@]}"; do
    if ((index == last)); then
        printf '| %s | %s%% | %s MiB |\n' "${names[index]}" "${shares[index]}" "${peaks[index]}"
    else
        awk -v name="${names[index]}" -v share="${shares[index]}" -v peak="${peaks[index]}" \
            -v yardstick="${shares[last]}" -v yardstickPeak="${peaks[last]}" \
            'BEGIN {printf "| %s | %s%% (%.2f of SuperTux\047s) | %s MiB (%.0f%%) |\n", name, share,
                    share / yardstick, peak, 100 * peak / yardstickPeak}'
    fi
done
