#!/usr/bin/env bash
# Checks that every tracked C and C++ source is laid out as .clang-format
# says, and lists those that are not. With --fix, reformats them in place.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -d '' sources < <(git ls-files -z '*.cpp' '*.h' '*.c')

if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${sources[@]}"
  exit 0
fi

if ! report=$(clang-format --dry-run --Werror "${sources[@]}" 2>&1); then
  echo "Not formatted (places to change, per file):"
  grep -o '^[^:]*:[0-9]*:[0-9]*: error:' <<<"$report" | cut -d: -f1 | sort | uniq -c
  echo "Run: bash scripts/check-format.sh --fix"
  exit 1
fi
echo "${#sources[@]} sources formatted"
