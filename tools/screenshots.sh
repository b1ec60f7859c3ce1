#!/usr/bin/env bash
# Starts the program under a private Xvfb (1280x1024) and saves screenshots:
#   <out>/main-window.png   the program just after start-up
#   <out>/exit-question.png the question asked when leaving (Escape)
# usage: tools/screenshots.sh [program] [out-folder]
set -euo pipefail
program=${1:-build/install-root/kordela}
out=${2:-screenshots}
mkdir -p "$out"

data_home=$(mktemp -d)
display_number=$((90 + RANDOM % 100))
Xvfb ":$display_number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
  kill "${program_pid:-}" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$data_home"
}
trap cleanup EXIT
export DISPLAY=":$display_number"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

XDG_DATA_HOME="$data_home" QT_QUICK_BACKEND=software "$program" &
program_pid=$!
sleep 3
import -window root "$out/main-window.png"

xdotool mousemove 640 512 click 1 key Escape
sleep 1
import -window root "$out/exit-question.png"
echo "saved $out/main-window.png and $out/exit-question.png"
