#!/bin/bash
# Fails when a C++ file of the checkout differs from what clang-format makes
# of it (.clang-format at the top), and names the files. All of them are
# checked: one clang-format process goes over the tree in seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

report="$(mktemp)"
trap 'rm -f "$report"' EXIT
mapfile -t files < <(git ls-files '*.h' '*.cpp')
# No files means no check: say so rather than pass.
if [ "${#files[@]}" -eq 0 ]; then
    echo "No C++ files were found to check (git ls-files listed none)."
    exit 1
fi
if ! clang-format --dry-run -Werror "${files[@]}" 2>"$report"; then
    grep -oE '^[^:]+\.(h|cpp):' "$report" | sort -u | sed 's/:$//; s/^/not formatted: /'
    echo "Run clang-format -i on these files."
    exit 1
fi
echo "Every C++ file is formatted."
