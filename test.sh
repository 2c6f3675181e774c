#!/usr/bin/env bash
# Installs what is missing, checks formatting and layers, then runs every test twice: as the game is
# played, and under the address and undefined-behaviour sanitizers. Options go to CTest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_packages
scripts/format.sh --check
scripts/check_layers.sh

build default build
ctest --preset default -j "$(nproc)" "$@"

build sanitize build-sanitize
ctest --preset sanitize -j "$(nproc)" "$@"
