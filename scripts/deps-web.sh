#!/usr/bin/env bash
# Installs what the browser build needs on top of scripts/deps.sh: Debian's
# emscripten and node; with --tests also Debian's Chromium, GoogleTest's
# sources (built with emscripten for the engine's unit tests) and, from npm into
# tests/web/, playwright-core (told never to download a browser of its own).
# Only what is missing is installed, so running it again is cheap and safe.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(emscripten node-acorn nodejs
          nlohmann-json3-dev libglm-dev libstb-dev libfmt-dev libcli11-dev fonts-dejavu-core)
with_tests=0
if [ "${1:-}" = "--tests" ]; then
  with_tests=1
  PACKAGES+=(chromium npm googletest)
fi

# node and npm may come from elsewhere than Debian; a working command is enough
wanted=()
for pkg in "${PACKAGES[@]}"; do
  case "$pkg" in
    nodejs) command -v node > /dev/null && continue ;;
    npm) command -v npm > /dev/null && continue ;;
  esac
  wanted+=("$pkg")
done
./scripts/deps.sh --only "${wanted[@]}"

if [ "$with_tests" = 1 ] && [ ! -d tests/web/node_modules/playwright-core ]; then
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
fi
