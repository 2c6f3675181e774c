#!/usr/bin/env bash
# `run.sh --help` answers at once, from a checkout with nothing built and nothing to build with, and
# lists the options that the program itself takes. Usage: help.sh PROGRAM
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir "$scratch/platform"
cp "$root/run.sh" "$scratch/"
cp "$root/platform/usage.txt" "$scratch/platform/"
"$scratch/run.sh" --fullscreen --help >"$scratch/run_help"
"$program" --help >"$scratch/program_help"

if ! diff <(grep -- '^  --' "$scratch/program_help") <(grep -- '^  --' "$scratch/run_help"); then
  echo "FAILED: run.sh and the program list different options" >&2
  exit 1
fi
if [[ -e $scratch/build ]]; then
  echo "FAILED: run.sh --help built something" >&2
  exit 1
fi
echo "ok"
