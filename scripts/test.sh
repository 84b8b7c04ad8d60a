#!/usr/bin/env bash
# Checks the layout, installs what is missing, builds, and runs every test
# twice: in a normal build and in an AddressSanitizer +
# UndefinedBehaviorSanitizer build. Both builds take the pedantic warning set
# and fail on any warning.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh  # clang-format among them

echo "== Formatting =="
bash scripts/check-format.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
warnings=(-DTAPROLUX_PEDANTIC=ON -DTAPROLUX_WERROR=ON)

echo "== Normal build =="
bash scripts/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo "${warnings[@]}"
ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build =="
bash scripts/build.sh build/sanitize -DCMAKE_BUILD_TYPE=Debug -DTAPROLUX_SANITIZE=ON "${warnings[@]}"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
