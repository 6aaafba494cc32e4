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

missing=()
for pkg in "${PACKAGES[@]}"; do
  # nodejs and npm may come from elsewhere than Debian; a working command is enough
  case "$pkg" in
    nodejs) command -v node > /dev/null && continue ;;
    npm) command -v npm > /dev/null && continue ;;
  esac
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "$with_tests" = 1 ] && [ ! -d tests/web/node_modules/playwright-core ]; then
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
fi
