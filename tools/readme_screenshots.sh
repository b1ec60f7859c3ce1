#!/usr/bin/env bash
# The README's four pictures, made by tools/desk_screenshots.sh and cut to
# the desk (1024x768 at 128,128 on its 1280x1024 screen), then optimised:
#   <out>/welcome.png      the welcome view
#   <out>/exercises.png    the exercise list with the first exercise described
#   <out>/exercise.png     an exercise being played
#   <out>/statistics.png   the statistics of the learning level, with the game just played
# usage: tools/readme_screenshots.sh [program] [out-folder]
set -euo pipefail
program=${1:-build/install-root/kordela}
out=${2:-docs/screenshots}
mkdir -p "$out"
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
"$(dirname "$0")/desk_screenshots.sh" "$program" "$shots"

# The desk's wood and pictures need no more than a 256-colour palette at
# this size; that keeps each picture a fraction of its full-colour size.
for pair in desk-0-welcome:welcome desk-2-text:exercises desk-3-exercise:exercise desk-1-statistics-learning:statistics; do
  convert "$shots/${pair%%:*}.png" -crop 1024x768+128+128 +repage -dither None -colors 256 "$out/${pair#*:}.png"
  optipng -quiet -o5 -strip all "$out/${pair#*:}.png"
done
echo "saved the README's screenshots in $out"
