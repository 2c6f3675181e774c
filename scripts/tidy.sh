#!/usr/bin/env bash
# Runs the checks of .clang-tidy on the given sources, or on all but the tests. Needs a build.
set -euo pipefail
cd "$(dirname "$0")/.."

(($#)) || set -- $(find platform engine media game frontend tools -name '*.cpp')
printf '%s\n' "$@" | xargs -P "$(nproc)" -n 4 clang-tidy -p build --quiet
