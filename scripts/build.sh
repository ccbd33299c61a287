#!/usr/bin/env bash
# Installs the packages that are missing, then configures and builds one preset (release by default): all of it, or
# the targets named after the preset.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}
build=(--preset "$preset")
(($# > 1)) && build+=(--target "${@:2}")

missing=()
while read -r package; do
    [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed" ]] || missing+=("$package")
done < <(grep -vE '^(#|$)' packages.txt)

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake --preset "$preset" >/dev/null
cmake --build "${build[@]}"
