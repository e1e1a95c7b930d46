#!/usr/bin/env bash
# Installs the Debian packages kestrune needs to build, run and test, when any is missing.
# As root it runs apt-get; otherwise it prints the command to run and stops.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfluidsynth-dev
    libcairo2-dev libimagequant-dev libpng-dev
    fonts-dejavu-core fonts-crosextra-caladea timgm6mb-soundfont fluidsynth
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth x11-utils xfonts-base imagemagick clang-format xdotool
)
if [[ "${1:-}" == "--fuzz" ]]; then
    PACKAGES+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

cmd="apt-get install -y --no-install-recommends ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
    echo "kestrune needs these packages: ${missing[*]}" >&2
    echo "Run as root:  apt-get update && $cmd" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
# shellcheck disable=SC2086
$cmd
