#!/usr/bin/env bash
# Installs what is missing, builds FLUMOX and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh play
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DFLUMOX_BENCH=OFF
cmake --build build --target flumox
exec ./build/flumox
