#!/usr/bin/env bash
# Installs the build as a distribution would, with prefix /usr and the build's
# GNUInstallDirs places (bin, share, share/man, share/doc/flumox by default)
# into a scratch DESTDIR, and checks that every
# file is where GNUInstallDirs says, the desktop entry starts the game where
# it went and validates, the installed game starts, and the install wrote
# nothing into the build tree (CMake's own install_manifest.txt aside).
set -euo pipefail
# check_install.sh BUILD_DIR BINDIR DATADIR MANDIR DOCDIR (relative to the prefix)
build_dir=$1 bindir=$2 datadir=$3 mandir=$4 docdir=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/before"
sleep 1  # file times may be coarse

DESTDIR="$work/root" cmake --install "$build_dir" --prefix /usr >"$work/install.log" \
    || { cat "$work/install.log"; exit 1; }

root=$work/root
expected=(
    "usr/$bindir/flumox"
    "usr/$datadir/applications/org.flumox.Flumox.desktop"
    "usr/$datadir/metainfo/org.flumox.Flumox.metainfo.xml"
    "usr/$mandir/man6/flumox.6.gz"
    "usr/$docdir/LICENSE"
    "usr/$docdir/copyright"
    "usr/$docdir/changelog.gz"
)
for size in 16 32 48 64 128 256; do
    expected+=("usr/$datadir/icons/hicolor/${size}x${size}/apps/org.flumox.Flumox.png")
done
for file in "${expected[@]}"; do
    [[ -f $root/$file ]] || { echo "not installed: /$file"; find "$root" -type f; exit 1; }
done
# Nothing else, and nothing outside the prefix.
extra=$(cd "$root" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[[ -z $extra ]] || { echo "installed beyond GNUInstallDirs' places: $extra"; exit 1; }

entry=$root/usr/$datadir/applications/org.flumox.Flumox.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[[ $exec_line == "/usr/$bindir/flumox" ]] || { echo "the desktop entry runs '$exec_line', not /usr/$bindir/flumox"; exit 1; }
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry"
fi

version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/$bindir/flumox" --version)
[[ $version == "flumox "* ]] || { echo "the installed game says '$version' to --version"; exit 1; }

written=$(find "$build_dir" -newer "$work/before" -type f ! -name 'install_manifest*.txt')
[[ -z $written ]] || { echo "the install wrote into the build tree: $written"; exit 1; }
echo "installed as GNUInstallDirs says; $version"
