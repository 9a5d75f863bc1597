#!/usr/bin/env bash
# Installs what the game needs, builds it in Release mode and starts it.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$repo/scripts/packages.sh"

# Checked first: without a display the build would be wasted.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "zelvaro: no display found; start it from a desktop session (or under xvfb-run)" >&2
    exit 1
fi

packages=(cmake g++ make qt6-base-dev fonts-ipafont-gothic fonts-ipafont-mincho)
# qt6-base-dev has no Wayland plugin; Qt falls back to X11 only where XWayland sets DISPLAY.
if [[ -z "${DISPLAY:-}" ]]; then
    packages+=(qt6-wayland)
fi
ensure_packages "${packages[@]}"

build="$repo/build-release"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZELVARO_TESTS=OFF -DZELVARO_SANITIZE=OFF
cmake --build "$build" -j "$(nproc)"
exec "$build/src/shell/zelvaro"
