#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need;
# `deps.sh fuzz` adds clang and its libFuzzer runtime for scripts/fuzz.sh, and
# `deps.sh --only PACKAGE...` installs just those (for the other deps scripts).
# Only what is missing is installed, so running it again is cheap and safe.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config
  libglfw3-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0 libglx-mesa0
  libopenal-dev libebur128-dev
  libsqlite3-dev
  nlohmann-json3-dev libglm-dev libstb-dev libfmt-dev libcli11-dev
  fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev
  xvfb xauth
)
if [ "${1:-}" = "fuzz" ]; then
  PACKAGES+=(clang libclang-rt-14-dev)
elif [ "${1:-}" = "--only" ]; then
  shift
  PACKAGES=("$@")
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
