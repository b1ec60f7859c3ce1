#!/usr/bin/env bash
# Makes a class of 25 players with 8 weeks of history, opens the teacher's
# window from the statistics view under a private Xvfb, and saves:
#   <out>/teacher-0-statistics.png  the statistics view with the teacher's button
#   <out>/teacher-1-overview.png    the class overview of the last month
#   <out>/teacher-2-chart.png       one child's chart over the whole history
#   <out>/teacher-3-report.png      the first page of that child's PDF report
# usage: tools/teacher_screenshots.sh [program] [out-folder] [make_teacher_class]
set -euo pipefail
source "$(dirname "$0")/xvfb_session.sh"
maker=${3:-build/tools/teacher_class/make_teacher_class}

click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.8}"; }
shot() { import -window root "$out/$1.png"; }

"$maker" "$data_home/Kordela 2/mi/PROFILES" 25 56

XDG_DATA_HOME="$data_home" QT_QUICK_BACKEND=software "$program" &
program_pid=$!
sleep 4
# Log in, then the teacher's button at 839,235 of the desk (which stands at 128,128).
click $((128 + 956)) $((128 + 734)) 2.5
shot teacher-0-statistics
click $((128 + 839)) $((128 + 235)) 2.5
window=$(xdotool search --name "Postępy klasy" | head -1)
xdotool windowmove "$window" 20 20
sleep 1
shot teacher-1-overview

# The whole history, and the fourth child of the table.
click 1181 44 0.7
xdotool key Down Return
sleep 1.5
click 70 206 1.5
shot teacher-2-chart

# The report is made from the command line, as a teacher's script would.
XDG_DATA_HOME="$data_home" "$program" --report-pdf "$out/teacher-report.pdf" --player Ala --period month
pdftoppm -png -r 70 -f 1 -l 1 -singlefile "$out/teacher-report.pdf" "$out/teacher-3-report"
echo "saved the teacher's screenshots in $out"
