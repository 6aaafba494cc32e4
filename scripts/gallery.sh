#!/usr/bin/env bash
# gallery.sh DIR [WIDTHxHEIGHT]: a screenshot of every screen of the game in
# both languages, written as DIR/<screen>-<pt|en>.png from the built game in a
# real window (run it under xvfb-run without a display). Each picture is one
# scripted run on a fresh saved state, so the set is the same every time.
set -euo pipefail
dir=${1:?usage: gallery.sh DIR [WIDTHxHEIGHT]}
size=${2:-960x540}
game=${WW_GAME:-"$(dirname "$0")/../build/whirlwind"}
mkdir -p "$dir"
state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT

# The menu from the start-up scene (signed in to game services), with the
# promotion already seen and the day's reward collected.
menu=(--scene Boot --do "set ViuAd int 1" --do "set vezesEntrouInter int 1" --do "wait 3")
collected=("${menu[@]}" --do "click btnPegarReward" --do "wait 0.6")
pacer="press InterstitialPacer.ShowEveryFewMatches()"

shot() {  # shot NAME ARGS...: one screen in both languages
  local name=$1; shift
  for lang in pt en; do
    rm -f "$state/prefs.sqlite3"
    "$game" --prefs "$state/prefs.sqlite3" --today 2026-03-07 --seed 11 --lang "$lang" --window-size "$size" \
      --steps-per-frame 10 "$@" --screenshot "$dir/$name-$lang.png" > /dev/null 2> "$state/log" ||
      { cat "$state/log" >&2; echo "gallery: '$name' ($lang) failed" >&2; exit 1; }
  done
}

shot daily-reward "${menu[@]}"
shot menu "${collected[@]}"
shot missions "${collected[@]}" --do "click btnMissoes" --do "wait 0.6"
shot loot-boxes "${collected[@]}" --do "set numComum int 1" --do "click btnBaus" --do "wait 0.6"
shot loot-box-opening "${collected[@]}" --do "set numComum int 1" --do "click btnBaus" --do "wait 0.6" \
  --do "click btnAbrirComum" --do "wait 2.5"
shot skins-shop "${collected[@]}" --do "click btnLoja" --do "wait 0.8"
shot perks "${collected[@]}" --do "set coins int 5000" --do "click btnPerks" --do "wait 0.6"
shot settings "${collected[@]}" --do "click btnConfig" --do "wait 0.6"
shot achievements "${collected[@]}" --do "click btnConfig" --do "wait 0.6" --do "click btnConquistas" --do "wait 0.2"
shot leaderboard "${collected[@]}" --do "click btnConfig" --do "wait 0.6" --do "click btnRanking" --do "wait 0.2"
shot promotion --scene Boot --do "wait 3" --do "click btnPegarReward" --do "wait 0.6"
shot interstitial-ad "${collected[@]}" --do "$pacer" --do "$pacer" --do "$pacer" --do "wait 2.2"
shot loading "${collected[@]}" --do "click btnJogarCity"
shot match --scene City --do "wait 5" --do "stick 0.6 0.8" --do "wait 3"
shot pause --scene City --do "wait 5" --do "click botaoPausa" --do "wait 1"
shot results-timed --scene City --do "wait 5" --do "press GameManagerScript.DarGameOver()" --do "wait 2"
shot results-time-attack --scene FreeMode1 --do "wait 6" --do "press PontuacaoScript.DarGameOver()" --do "wait 2"
shot rewarded-video --scene FreeMode1 --do "wait 6" --do "press PontuacaoScript.DarGameOver()" --do "wait 3" \
  --do "press @telaGameOver#GoogleRewardScript.ShowAd()" --do "wait 2"
printf 'gallery: %s pictures in %s\n' "$(ls "$dir"/*.png | wc -l)" "$dir" >&2
