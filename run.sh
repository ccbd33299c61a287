#!/usr/bin/env bash
# Builds the game alone and opens it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" release zentara
exec "$root/build/zentara" "$@"
