#!/usr/bin/env bash
# Fails when a C++ source differs from what clang-format makes of it under the root's
# .clang-format, naming each place.
# Usage: clang_format.sh ROOT CLANG_FORMAT
root="$1"
clang_format="$2"
# shellcheck source=tests/hygiene/source_files.sh
source "$(dirname "$0")/source_files.sh"
command -v "$clang_format" >/dev/null || { echo "no clang-format ('$clang_format')"; exit 1; }

cd "$root" || exit 2
mapfile -t files < <(cpp_sources .)
if ! "$clang_format" --dry-run --Werror "${files[@]}"; then
  echo "clang-format would change the files above: run $clang_format -i on them"
  exit 1
fi
echo "${#files[@]} files as clang-format writes them"
