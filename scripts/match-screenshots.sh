#!/usr/bin/env bash
# match-screenshots.sh [OUTDIR] [SKIN]: pictures of the bot's City match in
# progress from a fixed seed (3), in a 1280x720 window: OUTDIR/match-small.png
# at step SMALL_STEP (default 1400: a small tornado among its first wreckage)
# and OUTDIR/match-large.png at step LARGE_STEP (default 4500: the grown
# tornado among flying wreckage). OUTDIR defaults to docs/screenshots; SKIN
# (default 0) is the tornado worn. Every picture starts from its own
# throw-away saved state, so a build draws the same pictures each time.
# Uses build/whirlwind, under xvfb-run when there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
skin=${2:-0}
game=build/whirlwind
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
window=()
[ -n "${DISPLAY:-}" ] || window=(xvfb-run -a -s "-screen 0 1280x720x24")
mkdir -p "$out"

for shot in small:${SMALL_STEP:-1400} large:${LARGE_STEP:-4500}; do
  name=${shot%%:*} step=${shot##*:}
  prefs="$work/$name.sqlite3"
  if [ "$skin" != 0 ]; then
    "$game" --headless --scene Empty --prefs "$prefs" --do "set idTornado int $skin" --do "set own$skin int 1" \
      > /dev/null 2>&1
  fi
  "${window[@]}" "$game" --scene City --bot --seed 3 --prefs "$prefs" --steps-per-frame 20 \
    --until-step "$step" --screenshot "$out/match-$name.png" > /dev/null 2>&1
  echo "$out/match-$name.png: step $step, skin $skin"
done
