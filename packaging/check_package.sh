#!/usr/bin/env bash
# Builds the Debian package, installs it with its computed dependencies, starts
# the installed game by its desktop entry's command under Xvfb, closes it with
# Esc and checks that it saved; then removes the package again.
# Exit code 77 means skipped: what it needs is not there, or a flumox package
# is installed already.
set -euo pipefail
build_dir=$1
if [[ $(id -u) -ne 0 ]]; then
    echo "installing a package needs root; skipped"
    exit 77
fi
for tool in cpack dpkg dpkg-deb dpkg-query apt-get desktop-file-validate Xvfb xdotool xwininfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed; skipped"
        exit 77
    fi
done
if dpkg-query -W -f='${Status}' flumox 2>/dev/null | grep -q "ok installed"; then
    echo "a flumox package is already installed here; not touching it"
    exit 77
fi

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    dpkg -r flumox >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

(cd "$build_dir" && cpack -G DEB -B "$work/pkg" >"$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/pkg/flumox_*.deb)
echo "package: $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q libqt6widgets6 <<<"$depends" || { echo "Depends lacks the Qt libraries"; exit 1; }
contents=$(dpkg-deb -c "$deb")
for file in usr/bin/flumox usr/share/applications/org.flumox.Flumox.desktop \
            usr/share/metainfo/org.flumox.Flumox.metainfo.xml usr/share/doc/flumox/copyright \
            usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/org.flumox.Flumox.png; do
    grep -q "\./$file\$" <<<"$contents" || { echo "the package lacks $file"; exit 1; }
done
# The copyright file in Debian's machine-readable format, naming the licence.
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/flumox/copyright)
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' <<<"$copyright" \
    || { echo "the copyright file is not in the machine-readable format"; exit 1; }
grep -q '^License: MIT$' <<<"$copyright" || { echo "the copyright file names no MIT licence"; exit 1; }

DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >"$work/apt.log" 2>&1 \
    || { cat "$work/apt.log"; exit 1; }
command=$(sed -n 's/^Exec=//p' /usr/share/applications/org.flumox.Flumox.desktop)
desktop-file-validate /usr/share/applications/org.flumox.Flumox.desktop

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 -u "$display_fd" display_number
export DISPLAY=":$display_number"

cd "$work"
$command >"$work/game.log" 2>&1 &
game_pid=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^FLUMOX$' 2>/dev/null | head -n 1 || true)
    [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || { echo "the installed game showed no window"; cat "$work/game.log"; exit 1; }
echo "window $window: $(xwininfo -id "$window" | grep -E 'Width|Height' | tr -s ' ' | tr '\n' ' ')"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key Escape
for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then echo "Esc did not close the game"; exit 1; fi
game_pid=""
[[ $(tr -cd '\n' <Flumox.dat | wc -c) -eq 39 ]] || { echo "no complete save file"; exit 1; }
echo "installed game started from '$command', closed with Esc and saved 39 lines"
