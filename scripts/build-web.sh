#!/usr/bin/env bash
# build-web.sh [DIR] [TARGET...]: the browser build (Release) configured once in
# DIR (build-web/) and each TARGET (the game's page, whirlwind; web_unit_tests
# for the engine's unit tests under node) built in it.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-web}
shift || true
targets=("${@:-whirlwind}")
# emscripten's JavaScript tools need Debian's node modules (acorn) on the path
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ ! -f "$dir/CMakeCache.txt" ]; then
  emcmake cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release > /dev/null
fi
cmake --build "$dir" -j "${WW_JOBS:-$(nproc)}" --target "${targets[@]}"
