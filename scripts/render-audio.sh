#!/usr/bin/env bash
# Renders the scores in assets/audio/scores to the Ogg files that the game plays.
set -euo pipefail
cd "$(dirname "$0")/../assets/audio"

readonly SOUND_FONT=/usr/share/sounds/sf2/TimGM6mb.sf2
readonly SAMPLE_SECONDS=10
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# synthesize SCORE NUMBER ROOM_SIZE: leaves the tune, with its reverberation, in $work/raw.wav.
synthesize() {
    abc2midi "$1" "$2" -o "$work/tune.mid" >"$work/log"
    if grep -E 'Error|Warning' "$work/log" >&2; then
        echo "$1: tune $2 has mistakes" >&2
        exit 1
    fi
    fluidsynth -niq -g 0.4 -r 44100 -C 0 -O float -o synth.reverb.room-size="$3" \
        -F "$work/raw.wav" "$SOUND_FONT" "$work/tune.mid"
}

# encode WAV OGG: the fixed serial number keeps an unchanged score's file unchanged.
encode() {
    oggenc --quiet --quality 2 --serial 1 --output "$2" "$1"
}

# The written length of a tune, from its "N:32 bars", metre and tempo lines.
written_seconds() {
    awk -F'[:/= ]' '/^N:/ { bars = $2 } /^M:/ { bar = $2 / $3 } /^Q:/ { perMinute = $2 / $3 * $4 }
        END { printf "%.5f", bars * bar / perMinute * 60 }' "$1"
}

render_tune() {
    local name seconds
    name=$(basename "$1" .abc)
    seconds=$(written_seconds "$1")
    synthesize "$1" 1 0.5
    # What rings on after the last bar is laid over the first, so that the tune loops without a seam.
    sox -V1 "$work/raw.wav" "$work/body.wav" trim 0 "$seconds"
    sox -V1 "$work/raw.wav" "$work/tail.wav" trim "$seconds"
    sox -R -V1 -m "$work/body.wav" "$work/tail.wav" -b 16 "$work/tune.wav" norm -2
    encode "$work/tune.wav" "music/$name.ogg"
    sox -R -V1 "$work/tune.wav" "$work/sample.wav" fade t 0.02 "$SAMPLE_SECONDS" 2
    encode "$work/sample.wav" "music/$name-sample.ogg"
}

# render_effect NUMBER NAME
render_effect() {
    synthesize scores/effects.abc "$1" 0.2
    sox -R -V1 "$work/raw.wav" -b 16 "$work/effect.wav" channels 1 norm -2 \
        silence 1 1s 0.3% reverse silence 1 0.002 0.8% fade t 0.02 reverse
    encode "$work/effect.wav" "effects/$2.ogg"
}

mkdir -p music effects
for score in scores/music/*.abc; do
    render_tune "$score"
done
awk -F: '/^X:/ { number = $2 } /^T:/ { print number, $2 }' scores/effects.abc | while read -r number name; do
    render_effect "$number" "$name" </dev/null
done
