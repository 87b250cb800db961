#!/usr/bin/env bash
# Installs the Debian packages that building, playing or testing needs, skipping
# the apt round trip when everything is already there.
#   install-deps.sh play   what building and running the game needs
#   install-deps.sh test   also what the tests need
set -euo pipefail

build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-private-dev qt6-qpa-plugins libgl-dev libxkbcommon-dev libfontconfig-dev libxcb1-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-ipafont-gothic
    qt6-l10n-tools qt6-translations-l10n)
test_packages=(xvfb icewm xdotool x11-utils imagemagick python3 desktop-file-utils appstream dpkg-dev file clang-format
    orca at-spi2-core speech-dispatcher python3-pyatspi dbus-x11 weston qt6-wayland lintian devscripts
    wmctrl openbox fluxbox metacity xwayland sway mutter grim kwin-wayland kwin-style-breeze libkf5screen-bin qtwayland5)

packages=("${build_packages[@]}")
if [[ "${1:-play}" == test ]]; then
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
