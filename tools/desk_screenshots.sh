#!/usr/bin/env bash
# Walks the desk through its screens under a private Xvfb (1280x1024, where
# the desk stands at 128,128) with a fresh user data folder, and saves:
#   <out>/desk-0-welcome.png        the welcome view
#   <out>/desk-add-player.png       the add-player dialog, filled in
#   <out>/desk-1-players.png        the player choice with two players
#   <out>/desk-2-text.png           an exercise chosen, described in text
#   <out>/desk-2-picture.png        the same exercise described by its picture
#   <out>/desk-3-exercise.png       the exercise running
#   <out>/desk-1-statistics.png     back to the player choice: the statistics
#   <out>/desk-1-statistics-learning.png  their learning level's page
# usage: tools/desk_screenshots.sh [program] [out-folder]
set -euo pipefail
source "$(dirname "$0")/xvfb_session.sh"

# Desk coordinates to screen coordinates.
click() { xdotool mousemove $((128 + $1)) $((128 + $2)) click 1; sleep "${3:-0.6}"; }
shot() { import -window root "$out/$1.png"; }

# The add-player dialog (456 x 252) stands in the middle of the desk.
dialog_x=$((128 + (1024 - 456) / 2))
dialog_y=$((128 + (768 - 252) / 2))
add_player() { # name, mode (simplified|standard), screenshot name or empty
  xdotool mousemove $((dialog_x + 200)) $((dialog_y + 78)) click 1
  xdotool type --delay 60 "$1"
  if [ "$2" = simplified ]; then
    xdotool mousemove $((dialog_x + 80)) $((dialog_y + 127)) click 1
  else
    xdotool mousemove $((dialog_x + 220)) $((dialog_y + 127)) click 1
  fi
  sleep 0.4
  [ -n "$3" ] && shot "$3"
  xdotool mousemove $((dialog_x + 81)) $((dialog_y + 228)) click 1
  sleep 0.8
}

XDG_DATA_HOME="$data_home" QT_QUICK_BACKEND=software "$program" &
program_pid=$!
sleep 3
shot desk-0-welcome

click 956 734 1.2          # start: no player yet, the add-player dialog opens
add_player Ola standard ""
click 100 539 1.2          # add another player
add_player Tomek simplified desk-add-player
shot desk-1-players

click 956 734 2.5          # log in: the exercise list, the first one chosen
shot desk-2-text
click 470 640 1            # the picture description
shot desk-2-picture

click 956 734 3            # start the exercise
shot desk-3-exercise

xdotool key Escape         # leave the exercise: the question, answered yes
sleep 0.8
xdotool key t
sleep 1
click 406 26 1.5           # change the player: the statistics page
shot desk-1-statistics
click 812 265 1            # the learning level's page: the attempt just made
shot desk-1-statistics-learning
echo "saved the desk's screenshots in $out"
