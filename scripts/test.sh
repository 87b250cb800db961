#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, through the presets of
# CMakePresets.json:
#   ci    the normal build with every test, the end-to-end run of the real
#         window under Xvfb and the Debian package check (as root it installs
#         the package, starts it and removes it again);
#   asan  the unit and widget tests under AddressSanitizer and
#         UndefinedBehaviorSanitizer;
#   core  the rules and the save file with their tests, built without Qt.
# First of all, every C++ file must be formatted as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test

echo "== format"
bash scripts/check-format.sh

for preset in ci asan core; do
    echo "== $preset"
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
