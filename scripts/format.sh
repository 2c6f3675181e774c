#!/usr/bin/env bash
# Formats every C++ source in place; with --check, only says which are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find platform engine media game frontend tools tests bench \
  \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null |
  xargs -0 -P "$(nproc)" -n 40 clang-format "${mode[@]}"
