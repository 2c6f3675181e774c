#!/usr/bin/env bash
# Checks that includes point down the layers, as docs/architecture.md describes them.
set -uo pipefail
cd "$(dirname "$0")/.."
status=0

# forbid FOLDERS HEADERS [EXCEPT]: HEADERS and EXCEPT are patterns for the lines that grep prints.
forbid() {
  if grep -rnE --include='*.cpp' --include='*.h' "^#include $2" $1 | grep -vE "${3:-^$}"; then
    status=1
  fi
}

forbid platform '"(engine|media|game|frontend|tools)/'
forbid engine '"(media|game|frontend)/' '^engine/app/'
forbid media '"(game|frontend)/' '"frontend/data/'
forbid game '"frontend/' '"frontend/data/'
forbid 'engine media game frontend' '(<(SDL|libav|libsw|sys/|unistd|fcntl|strings\.h)|"(tests|tools)/)'
# The PC's entry point is the one file above the platform layer that is not console code.
forbid 'engine media game frontend' \
  '(<(vector|string|map|set|unordered_map|deque|list|filesystem)>|"platform/console\.h")' \
  '^engine/app/main\.cpp'

((status == 0)) || echo "These includes point the wrong way." >&2
exit $status
