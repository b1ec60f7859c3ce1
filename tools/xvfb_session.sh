# Sourced by the screenshot scripts: reads the program and output folder
# from the script's arguments, starts a private Xvfb (1280x1024) with a fresh
# user data folder (on display XVFB_DISPLAY when set), and cleans both up on
# exit. The caller starts the program with XDG_DATA_HOME="$data_home" and
# keeps its PID in program_pid.
program=${1:-build/install-root/kordela}
out=${2:-screenshots}
mkdir -p "$out"

data_home=$(mktemp -d)
display_number=${XVFB_DISPLAY:-$((90 + RANDOM % 100))}
Xvfb ":$display_number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
  kill "${program_pid:-}" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$data_home"
}
trap cleanup EXIT
export DISPLAY=":$display_number"
# The scripts click at desk coordinates: the desk keeps its original size.
export QT_SCALE_FACTOR=1
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
