#!/usr/bin/env bash
# Installs the Debian packages that building, playing or testing needs, skipping
# the apt round trip when everything is already there.
#   install-deps.sh play   what building and running the game needs
#   install-deps.sh test   also what the tests need
set -euo pipefail
cd "$(dirname "$0")/.."

build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-private-dev qt6-qpa-plugins libgl-dev libxkbcommon-dev libfontconfig-dev libxcb1-dev libwayland-dev wayland-protocols libgtest-dev libgmock-dev libbenchmark-dev fonts-ipafont-gothic
    qt6-l10n-tools qt6-translations-l10n)

packages=("${build_packages[@]}")
if [[ "${1:-play}" == test ]]; then
    # What the tests run, each program with its package, in one list.
    mapfile -t test_packages < <(sed 's/#.*//' scripts/test-tools.txt | awk 'NF == 2 { print $2 }' | sort -u)
    packages+=("${test_packages[@]}")
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
