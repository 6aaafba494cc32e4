#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configures DIR once and builds everything in it.
set -euo pipefail
dir=$1; shift
cmake -S . -B "$dir" "$@" > /dev/null
cmake --build "$dir" -j "$(nproc)"
