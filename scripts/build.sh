#!/usr/bin/env bash
# build.sh DIR [cmake options...] [-- TARGET...]: configures DIR once and builds
# the given targets in it, or everything when none is given.
set -euo pipefail
dir=$1; shift
options=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
[ $# -gt 0 ] && shift
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake -S . -B "$dir" "${options[@]}" > /dev/null
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
