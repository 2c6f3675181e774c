#!/usr/bin/env bash
# Installs what is missing, builds the game and its disc, and plays. Options go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
  cd "$root"
  source scripts/setup.sh
  install_packages
  build default build glimmerball disc
)
exec "$root/build/glimmerball" "$@"
