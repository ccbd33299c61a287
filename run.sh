#!/usr/bin/env bash
# Builds the game and opens it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh"
exec "$root/build/zentara" "$@"
