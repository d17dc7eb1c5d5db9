#!/usr/bin/env bash
# Fails when a tracked C++ file differs from .clang-format; names every such file.
# Fix with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/../.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
unformatted=()
for file in "${sources[@]}"; do
    if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
        unformatted+=("$file")
    fi
done
if [ "${#unformatted[@]}" -gt 0 ]; then
    echo "not formatted as .clang-format says:"
    printf '  %s\n' "${unformatted[@]}"
    exit 1
fi
echo "format check: ${#sources[@]} files formatted"
