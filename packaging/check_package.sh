#!/usr/bin/env bash
# Builds the Debian package and holds it to Debian's rules: lintian (pedantic)
# finds no error or warning, the manual page and the changelog are there, the
# game is hardened as dpkg-buildflags asks. Then installs it with its computed
# dependencies, starts the installed game by its desktop entry's command under
# Xvfb, closes it with Esc and checks that it saved; then removes the package.
# Exit code 77 means skipped: what it needs is not there, or a flumox package
# is installed already. Under CI (CI=true) the same fails: there the check
# must run.
set -euo pipefail
build_dir=$1
skip() {
    if [[ ${CI:-} == true ]]; then
        echo "FAIL: under CI nothing may skip, and this check would: $1"
        exit 1
    fi
    echo "$1; skipped"
    exit 77
}
[[ $(id -u) -eq 0 ]] || skip "installing a package needs root"
for tool in cpack dpkg dpkg-deb dpkg-query apt-get desktop-file-validate lintian hardening-check Xvfb xdotool xwininfo; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
if dpkg-query -W -f='${Status}' flumox 2>/dev/null | grep -q "ok installed"; then
    skip "a flumox package is already installed here; not touching it"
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
for file in usr/games/flumox usr/share/man/man6/flumox.6.gz usr/share/applications/org.flumox.Flumox.desktop \
            usr/share/metainfo/org.flumox.Flumox.metainfo.xml usr/share/doc/flumox/{copyright,changelog.gz} \
            usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/org.flumox.Flumox.png; do
    grep -q "\./$file\$" <<<"$contents" || { echo "the package lacks $file"; exit 1; }
done
# The copyright file in Debian's machine-readable format, naming the licence.
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/flumox/copyright)
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' <<<"$copyright" \
    || { echo "the copyright file is not in the machine-readable format"; exit 1; }
grep -q '^License: MIT$' <<<"$copyright" || { echo "the copyright file names no MIT licence"; exit 1; }

# Debian's rules for a package: any error or warning fails; the rest is shown.
if ! lintian --pedantic --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1; then
    echo "lintian finds errors or warnings:"; cat "$work/lintian.log"; exit 1
fi
grep -E '^[EWIPX]: ' "$work/lintian.log" || echo "lintian --pedantic: nothing to say"

DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >"$work/apt.log" 2>&1 \
    || { cat "$work/apt.log"; exit 1; }
command=$(sed -n 's/^Exec=//p' /usr/share/applications/org.flumox.Flumox.desktop)
desktop-file-validate /usr/share/applications/org.flumox.Flumox.desktop
# The menu starts exactly the game the package installed, whatever the PATH.
[[ ${command%% *} == /usr/games/flumox ]] || { echo "the desktop entry runs '$command', not /usr/games/flumox"; exit 1; }
[[ -x /usr/games/flumox ]] && dpkg -S /usr/games/flumox | grep -q '^flumox:' \
    || { echo "/usr/games/flumox is not the package's program"; exit 1; }
dpkg -L flumox | grep -qx /usr/share/man/man6/flumox.6.gz || { echo "the manual page is not installed"; exit 1; }
# Fortified calls, stack protector, PIE, relro and bind-now, as dpkg-buildflags
# asks for them; a failure names itself. Debian 12's dpkg-buildflags does not
# ask for control-flow protection (later releases do), so neither does this.
hardening-check --nocfprotection /usr/games/flumox || { echo "the installed game lacks Debian's hardening"; exit 1; }
version=$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/games/flumox --version)
[[ $version == "flumox $(dpkg-deb -f "$deb" Version)" ]] || { echo "the installed game says '$version'"; exit 1; }

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 -u "$display_fd" display_number
export DISPLAY=":$display_number"

# The game keeps its records and its guard under its own home here, never
# in the home of whoever runs the check.
mkdir -m 700 "$work/home"
export HOME="$work/home"
unset XDG_STATE_HOME XDG_RUNTIME_DIR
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
