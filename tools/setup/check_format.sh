#!/usr/bin/env bash
# Fails if a C++ file under src/, tools/, tests/ or bench/ differs from what clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/../.."
fmt=clang-format-19
command -v "$fmt" >/dev/null || fmt=clang-format
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- \
    'src/*.h' 'src/*.cpp' 'tools/*.h' 'tools/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp')
[ ${#files[@]} -eq 0 ] && exit 0
"$fmt" --dry-run --Werror "${files[@]}"
