#!/usr/bin/env bash
# Installs what the build needs from Debian's packages: one apt-get update, then one install,
# and nothing at all when everything is already there. --web adds what ./web needs.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsqlite3-dev nlohmann-json3-dev libglm-dev libbullet-dev
  libsdl2-dev libgles-dev libegl-dev libopenal-dev libimgui-dev libstb-dev libfontconfig-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei xvfb xauth libgl1-mesa-dri
  dpkg-dev desktop-file-utils appstream
)
# ./web: the browser build's compiler, the browser its check drives, the tools that build the
# libraries from their source packages, and Python's font, picture and DevTools modules.
if [ "${1:-}" = "--web" ]; then
  packages+=(emscripten binaryen chromium python3-websocket python3-fonttools python3-pil tcl)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get update -qq || ! "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  echo "setup: could not install ${missing[*]} from the package archive (is it reachable?)" >&2
  exit 3
fi
