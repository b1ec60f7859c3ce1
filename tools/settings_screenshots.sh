#!/usr/bin/env bash
# Opens the system options dialog and the exercise options panel in the real
# program under a private Xvfb (1280x1024, where the desk stands at 128,128)
# with a fresh user data folder, and saves:
#   <out>/settings-default.png         the options dialog as a new installation has it
#   <out>/settings-picture-list.png    the backdrop picture list open
#   <out>/settings-picture.png         a backdrop picture chosen
#   <out>/settings-desk-picture.png    the desk over that backdrop after OK
#   <out>/panel-font.png               exercise 1's options, font included, at the learning level
#   <out>/panel-time-limit.png         exercise 9's options at the user's level, no time limit
#   <out>/panel-presets.png            exercise 4's options at the user's level, a preset chosen
# usage: tools/settings_screenshots.sh [program] [out-folder]
set -euo pipefail
source "$(dirname "$0")/xvfb_session.sh"

# Desk coordinates to screen coordinates.
click() { xdotool mousemove $((128 + $1)) $((128 + $2)) click 1; sleep "${3:-0.8}"; }
shot() { import -window root "$out/$1.png"; }
# The options dialog (610 x 715) stands in the middle of the desk.
in_dialog() { xdotool mousemove $((128 + (1024 - 610) / 2 + $1)) $((128 + (768 - 715) / 2 + $2)) click 1; sleep "${3:-0.7}"; }
# Line n of the exercise list.
exercise() { click 120 $((154 + 19 * ($1 - 1) + 9)) 1; }

XDG_DATA_HOME="$data_home" QT_QUICK_BACKEND=software "$program" &
program_pid=$!
# A busy machine may take a while to show the desk.
sleep 6

# A player, so that the settings button and the exercise list can be used.
dialog_x=$((128 + (1024 - 456) / 2))
dialog_y=$((128 + (768 - 252) / 2))
click 956 734 3             # Start: the player list, and the new player dialog
xdotool mousemove $((dialog_x + 200)) $((dialog_y + 78)) click 1
sleep 0.5
xdotool type --delay 80 Ola
sleep 0.5
xdotool mousemove $((dialog_x + 220)) $((dialog_y + 127)) click 1
sleep 0.6
xdotool mousemove $((dialog_x + 81)) $((dialog_y + 228)) click 1
sleep 1.5
click 956 734 3             # log in: the exercise list

click 50 722 3              # the settings button
shot settings-default
in_dialog 60 135            # a picture from the list
in_dialog 240 131           # open the list
shot settings-picture-list
in_dialog 240 197           # the third picture
shot settings-picture
xdotool key Return          # OK
sleep 3
shot settings-desk-picture

exercise 1
click 760 20 3              # the options button
shot panel-font
xdotool key Return
sleep 1.5

exercise 9
click 571 690 1             # the user's own level
click 760 20 3
click 808 319 0.8           # the answer time's "bez limitu czasu"
shot panel-time-limit
xdotool key Return          # the question: keep the changes? No.
sleep 1
xdotool key n
sleep 1.5

exercise 4
click 571 690 1
click 760 20 3
click $((153 + 131 + 35 * 4 + 8)) 708 2.5   # preset mark 5
shot panel-presets
echo "saved the settings' screenshots in $out"
