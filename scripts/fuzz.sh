#!/usr/bin/env bash
# fuzz.sh TARGET SECONDS [libFuzzer options...]
#   Builds TARGET (a fuzz/<TARGET>.cpp: SceneParseFuzz, SceneLoadFuzz,
#   SavedStateFuzz, ActionFuzz) with clang and libFuzzer in build-fuzz/ and runs
#   it for SECONDS on a working corpus seeded from fuzz/corpus/TARGET (and the
#   shipped scenes for scene targets). A crash input is written to
#   fuzz/crashes/TARGET/, where ./test replays it from then on.
#   `fuzz.sh all SECONDS` runs every target in turn; JOBS=N limits the build.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 2 ] || { sed -n '2,9p' "$0"; exit 2; }
target=$1; seconds=$2; shift 2

if [ "$target" = all ]; then
  for src in fuzz/*Fuzz.cpp; do "$0" "$(basename "$src" .cpp)" "$seconds" "$@"; done
  exit 0
fi
[ -f "fuzz/$target.cpp" ] || { echo "no fuzz target fuzz/$target.cpp" >&2; exit 2; }

./scripts/deps.sh fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWW_FUZZ=ON -DWW_BENCH=OFF > /dev/null
cmake --build build-fuzz -j "${JOBS:-$(nproc)}" --target "$target"

work=build-fuzz/corpus/$target
crashes=fuzz/crashes/$target
mkdir -p "$work" "$crashes"
seeds=("fuzz/corpus/$target")
[[ $target == Scene* ]] && seeds+=(assets/scenes)

# Leaks are left to the sanitizer build's tests; here they would stop the run at the first one.
ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 \
  "build-fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 \
  -timeout=20 -artifact_prefix="$crashes/" "$@" "$work" "${seeds[@]}"
