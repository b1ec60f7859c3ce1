#!/usr/bin/env bash
# Starts the program under a private Xvfb (1280x1024) and saves screenshots:
#   <out>/main-window.png   the program just after start-up
#   <out>/exit-question.png the question asked when leaving (Escape)
# usage: tools/screenshots.sh [program] [out-folder]
set -euo pipefail
source "$(dirname "$0")/xvfb_session.sh"

XDG_DATA_HOME="$data_home" QT_QUICK_BACKEND=software "$program" &
program_pid=$!
sleep 3
import -window root "$out/main-window.png"

xdotool mousemove 640 512 click 1 key Escape
sleep 1
import -window root "$out/exit-question.png"
echo "saved $out/main-window.png and $out/exit-question.png"
