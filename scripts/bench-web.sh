#!/usr/bin/env bash
# bench-web.sh [ROUNDS]: the browser build's speed beside the native game's on
# this machine (bench/web/bench-web.mjs): City at Medium, 1280x720, software
# rendering on both sides, ROUNDS (3) interleaved rounds, and the time from
# opening the page to its menu. Builds what is missing first (build/ and
# build-web/); a benchmark, not a test: it asserts nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps-web.sh --tests
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "${WW_JOBS:-$(nproc)}" --target whirlwind
./scripts/build-web.sh build-web whirlwind
node bench/web/bench-web.mjs build/whirlwind build-web "${1:-3}"
