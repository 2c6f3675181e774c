#!/usr/bin/env bash
# Installs what is missing, builds the game and its disc, and plays. Options go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

# The help needs no build. A --help that is the value of --disc or --save-dir is no request for it.
for ((i = 1; i <= $#; ++i)); do
  case ${!i} in
    --disc | --save-dir) ((++i)) ;;
    --help)
      echo "Usage: ./run.sh [options]"
      echo
      echo "Installs what is missing, builds the game and its disc, and starts it with the options:"
      tail -n +2 "$root/platform/usage.txt"
      exit 0
      ;;
  esac
done

(
  cd "$root"
  source scripts/setup.sh
  install_packages
  build default build glimmerball disc
)
exec "$root/build/glimmerball" "$@"
