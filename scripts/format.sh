#!/usr/bin/env bash
# Formats the C++ sources; with --check, only reports those that need it.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run -Werror)
find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -P "$(nproc)" -n 50 clang-format-19 "${mode[@]}"
