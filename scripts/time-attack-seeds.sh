#!/usr/bin/env bash
# time-attack-seeds.sh [MAP] [SEEDS]: lets the bot clear a time-attack map
# (default FreeMode1) on seeds 1..SEEDS (default 20), once with a speed and
# a size perk in stock and once without, and prints each time and how many
# runs earned each payout tier (under 60 s, under 120 s, 120 s or more).
# Uses build/whirlwind; every run works on its own throw-away saved state.
set -euo pipefail
cd "$(dirname "$0")/.."
map=${1:-FreeMode1}
seeds=${2:-20}
game=build/whirlwind
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for perks in with without; do
  under60=0 under120=0 slower=0 unfinished=0 times=""
  for seed in $(seq 1 "$seeds"); do
    prefs="$work/$perks-$seed.sqlite3"
    if [ "$perks" = with ]; then
      "$game" --headless --scene Empty --prefs "$prefs" --do "set qtdSpeed int 1" --do "set qtdSize int 1" \
        > /dev/null 2>&1
    fi
    line=$("$game" --headless --scene "$map" --bot --seed "$seed" --prefs "$prefs" 2> /dev/null | tail -n 1)
    read -r finished seconds < <(python3 -c 'import json,sys; r=json.loads(sys.argv[1]); print(r["finished"], r["seconds"])' "$line")
    times+=" $seconds"
    if [ "$finished" != True ]; then unfinished=$((unfinished + 1))
    elif python3 -c "import sys; sys.exit(0 if float('$seconds') < 60 else 1)"; then under60=$((under60 + 1))
    elif python3 -c "import sys; sys.exit(0 if float('$seconds') < 120 else 1)"; then under120=$((under120 + 1))
    else slower=$((slower + 1)); fi
  done
  echo "$map $perks speed and size perks, seeds 1..$seeds:$times"
  echo "  under 60 s: $under60   60 to 120 s: $under120   120 s or more: $slower   unfinished: $unfinished"
done
