#!/usr/bin/env bash
# Lists the C++ files whose formatting differs from .clang-format and fails if
# there are any. Fix them with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed (apt-get install clang-format)"; exit 2; }

differing=()
while IFS= read -r -d '' file; do
    clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || differing+=("$file")
done < <(git ls-files -z '*.cpp' '*.h')

if [[ ${#differing[@]} -gt 0 ]]; then
    printf '%s\n' "${differing[@]}"
    echo "${#differing[@]} file(s) differ from .clang-format"
    exit 1
fi
echo "formatting matches .clang-format"
