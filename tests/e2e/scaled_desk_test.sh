#!/usr/bin/env bash
# The real program on a private Xvfb screen, driven by the window system's
# own pointer and keyboard: it chooses the desk's scale from the screen by
# itself, and presses at the screen's pixels must land where the desk is
# drawn. A press on the cut-away outline does not drag the desk, a press on
# its wood does, the start button opens the add-player dialog drawn at the
# same scale, and a name typed there makes a player.
# usage: scaled_desk_test.sh <program> <width>x<height> <expected scale>
set -euo pipefail
program=$1
screen=$2
scale=$3
width=${screen%x*}
height=${screen#*x}

work=$(mktemp -d)
display_number=$((200 + RANDOM % 300))
Xvfb ":$display_number" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill -TERM "$program_pid" 2>/dev/null || true
  kill -TERM "$xvfb_pid" 2>/dev/null || true
  [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=":$display_number"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

fail() {
  import -window root "$work/screen.png" 2>/dev/null || true
  echo "FAIL: $*" >&2
  exit 1
}

# No music, no update check: nothing but the desk.
profiles="$work/data/Kordela 2/mi/PROFILES"
mkdir -p "$profiles"
printf '[USTAW]\nMuzyka1=000000\nMuzyka2=0\nczyAktu=0\n' >"$profiles/fla.set"

# Its own runtime folder: the single-instance lock of another run of the
# same installation must not refuse this one.
mkdir -m 700 "$work/run"
XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data" QT_QUICK_BACKEND=software "$program" >"$work/program.log" 2>&1 &
program_pid=$!
xdotool search --sync --onlyvisible --name "Kordela" >/dev/null
sleep 2

# The desk stands in the middle of the screen in desk units (rounded down),
# drawn `scale` screen pixels to the unit.
desk_x=0
desk_y=0
to_screen() { # desk x, desk y -> screen "x y"
  awk -v s="$scale" -v w="$width" -v h="$height" -v dx="$desk_x" -v dy="$desk_y" -v x="$1" -v y="$2" 'BEGIN {
    lw = int(w / s + 0.5); lh = int(h / s + 0.5)
    ox = int((lw - 1024) / 2); oy = int((lh - 768) / 2)
    if (lw < 1024) ox = -int((1024 - lw + 1) / 2)
    if (lh < 768) oy = -int((768 - lh + 1) / 2)
    printf "%d %d\n", (ox + dx + x) * s + s / 2, (oy + dy + y) * s + s / 2 }'
}
# A drag by (dx, dy) screen pixels from a desk point.
drag() {
  read -r x y < <(to_screen "$1" "$2")
  xdotool mousemove "$x" "$y" mousedown 1
  sleep 0.2
  xdotool mousemove "$((x + $3 / 2))" "$((y + $4 / 2))"
  sleep 0.2
  xdotool mousemove "$((x + $3))" "$((y + $4))"
  sleep 0.2
  xdotool mouseup 1
  sleep 0.5
}
# The logo's corner of the desk as a picture of the screen: it moves only
# with the desk.
logo() {
  read -r x y < <(to_screen 5 5)
  import -window root -crop "120x40+$x+$y" +repage "$work/$1.png"
}
# The same picture but for a few pixels where the backdrop meets the desk's
# soft edge at another fraction of a pixel: a moved logo differs in thousands.
same() {
  local differing
  differing=$(compare -metric AE -fuzz 20% "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
  [ "${differing%%.*}" -le 48 ]
}

logo before

# The outline's corner is cut away: a drag from there is not the desk's.
drag 1 1 56 28
logo after_outline
same before after_outline || fail "a drag on the cut-away outline moved the desk"

# Its wood is: the desk follows by 40 × 20 units (56 × 28 pixels at 1.4).
dx_units=$(awk -v s="$scale" 'BEGIN { printf "%d", 56 / s + 0.5 }')
dy_units=$(awk -v s="$scale" 'BEGIN { printf "%d", 28 / s + 0.5 }')
drag 300 100 56 28
desk_x=$dx_units
desk_y=$dy_units
logo after_wood
same before after_wood || fail "the desk did not follow a drag on its wood by ${dx_units}x${dy_units} units"

# The start button, where the scale draws it, opens the add-player dialog,
# 456 × 252 units on the screen at the same scale.
read -r x y < <(to_screen 956 734)
xdotool mousemove "$x" "$y" click 1
sleep 1.5
dialog_w=$(awk -v s="$scale" 'BEGIN { printf "%d", 456 * s + 0.5 }')
dialog_h=$(awk -v s="$scale" 'BEGIN { printf "%d", 252 * s + 0.5 }')
xwininfo -root -tree | grep -Eq " ${dialog_w}x${dialog_h}\+" \
  || { xwininfo -root -tree >&2; fail "no add-player dialog of ${dialog_w}x${dialog_h} pixels"; }

# The dialog (in the middle of the desk) takes a click on its name field,
# the keys typed and a click on a mode; Enter confirms it.
read -r x y < <(to_screen $(((1024 - 456) / 2 + 200)) $(((768 - 252) / 2 + 78)))
xdotool mousemove "$x" "$y" click 1
sleep 0.3
xdotool type --delay 80 "Ola"
read -r x y < <(to_screen $(((1024 - 456) / 2 + 220)) $(((768 - 252) / 2 + 127)))
xdotool mousemove "$x" "$y" click 1   # the standard mode
sleep 0.3
xdotool key Return
# The players' list is enciphered: that it exists says the player was made.
for _ in $(seq 50); do
  [ -s "$profiles/profiles.ini" ] && break
  sleep 0.1
done
[ -s "$profiles/profiles.ini" ] || fail "no player made by the dialog"
echo "desk at scale $scale on $screen: outline, dragging, start button and keyboard as at every scale"
