#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, through the presets of
# CMakePresets.json:
#   ci    the normal build with every test, the end-to-end run of the real
#         window under Xvfb and the Debian package check (as root it installs
#         the package, starts it and removes it again);
#   asan  the unit and widget tests under AddressSanitizer and
#         UndefinedBehaviorSanitizer;
#   core  the rules and the save file with their tests, built without Qt;
#   werror-clang  everything built by clang with every warning an error (the
#         ci preset holds gcc to the same), and the unit tests of that build.
# First of all, every C++ file must be formatted as .clang-format says.
# Every step runs, also after one has failed; the end says how each went, one
# line each, and the exit status is 1 when any failed.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test || exit 1

summary=()
failed=0
# Runs one step, timed; its outcome goes into the summary.
step() {
    local name=$1
    shift
    echo "== $name"
    local start=$SECONDS
    if "$@"; then
        summary+=("$name: passed ($((SECONDS - start)) s)")
    else
        summary+=("$name: FAILED ($((SECONDS - start)) s)")
        failed=1
    fi
}

# A preset built and tested; further arguments choose its tests.
preset() {
    local name=$1
    shift
    cmake --preset "$name" && cmake --build --preset "$name" && ctest --preset "$name" "$@"
}

step format bash scripts/check-format.sh
for name in ci asan core; do
    step "$name" preset "$name"
done
step werror-clang preset werror-clang -L unit

echo "== summary"
printf '%s\n' "${summary[@]}"
exit $failed
