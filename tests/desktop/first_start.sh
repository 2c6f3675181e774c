#!/usr/bin/env bash
# Plays the real program in a real window with a real pointer and keys, as a new user would: from
# the first start through creating the save into a dance, where it scores, pauses, tries the window
# and closes it. There is no sound device. Usage: first_start.sh PROGRAM
set -euo pipefail

if [[ ${1:-} != --inside ]]; then
  exec xvfb-run -a -s '-screen 0 1024x768x24' "$0" --inside "$@"
fi
program=$2
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=none

fail() {
  echo "FAILED: $*" >&2
  cat "$scratch/stderr" >&2
  exit 1
}

# keep_trying WHAT CONDITION [ACTION...]: does the actions over and over until the condition holds.
keep_trying() {
  local what=$1 condition=$2 deadline=$((SECONDS + 60))
  shift 2
  until eval "$condition"; do
    ((SECONDS < deadline)) || fail "waited in vain for $what"
    for action in "$@" 'sleep 0.1'; do eval "$action"; done
  done
  echo "ok: $what"
}

size() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }
playing() { [[ $(ls -l "/proc/$game/fd") == *"$1"* ]]; }

# click X Y, in hundredths of the window.
click() {
  local width height
  IFS=x read -r width height < <(size)
  xdotool mousemove --window "$window" $((width * $1 / 100)) $((height * $2 / 100)) sleep 0.1 click 1
}

# brightness X Y WIDTH HEIGHT, in shares of the window: the mean, from 0 to 255.
brightness() {
  ffmpeg -loglevel error -f x11grab -draw_mouse 0 -window_id "$window" -i "$DISPLAY" -frames:v 1 \
    -vf "crop=iw*$3:ih*$4:iw*$1:ih*$2,format=gray,scale=1:1:flags=area" -f rawvideo - |
    od -An -tu1 | tr -d ' '
}
# The digits to the left of the last one, which are black while the score is 0.
score_digits() { brightness 0.43 0.942 0.105 0.034; }
ballroom() { brightness 0.1 0.3 0.15 0.3; }
left_border() { brightness 0 0.3 0.05 0.4; }

openbox >/dev/null 2>&1 &
keep_trying "the window manager" 'xdotool get_desktop >/dev/null 2>&1'
"$program" 2>"$scratch/stderr" &
game=$!
keep_trying "the window" 'window=$(xdotool search --onlyvisible --name ^Glimmerball$)'

keep_trying "the logos" 'playing Logo' 'xdotool keydown Return sleep 0.1 keyup Return'
keep_trying "the legal page" '! playing Logo' 'xdotool key Escape'
# This spot is "Yes", then "OK", and later the second button of each choice.
keep_trying "the save file" '[[ -s $scratch/glimmerball/GLMRProfile ]]' 'click 50 69'
keep_trying "a dance to load" 'playing /dances/' 'click 50 69' 'click 39 50'
keep_trying "an empty score" '(($(score_digits) < 3 && $(ballroom) > 25))' 'xdotool key Return'

keep_trying "a scored step" '(($(score_digits) > 10))' \
  'xdotool key --delay 40 --repeat 3 w Up a Left s Down d Right'
keep_trying "the pause" '(($(ballroom) < 15))' 'xdotool key Escape sleep 1'

xdotool key F11
keep_trying "full screen" '[[ $(size) == 1024x768 ]]'
xdotool key F11
keep_trying "the window again" '[[ $(size) != 1024x768 ]]'
xdotool windowmove "$window" 0 0 windowsize "$window" 900 400
keep_trying "black borders in a wide window" '[[ $(size) == 900x400 ]] && (($(left_border) == 0))'

xdotool key alt+F4
keep_trying "the end" '! kill -0 $game 2>/dev/null'
wait "$game" || fail "the exit status was $?"
[[ $(grep -vci 'sound device' "$scratch/stderr") == 0 && $(wc -l <"$scratch/stderr") == 1 ]] ||
  fail "stderr should hold one line, about the sound device"
