#!/usr/bin/env bash
# A fuzzing campaign: builds the libFuzzer targets with clang (AddressSanitizer
# and UndefinedBehaviorSanitizer) in build/fuzz, then runs each target in
# turn, on one core, for the given number of seconds (default 300).
#
#   bash scripts/fuzz.sh [seconds] [target...]
#
# Each target starts from its seeds and keeps its growing corpus in
# build/fuzz/corpus/<target>; a crash, a sanitizer report, a leak or a
# time-out is written to build/fuzz/findings/<target>/ and ends that target's
# run. Reproduce one with `build/fuzz/bin/<target> <file>`; once fixed, keep
# the file in fuzz/reproducers/<target>/, where the test command replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
shift || true
all_targets=(csw_opening_fuzzer tap_opening_fuzzer colours_file_fuzzer tzx_append_fuzzer engine_wav_fuzzer
  converter_wav_fuzzer block_finder_fuzzer)
targets=("${@:-${all_targets[@]}}")
declare -A dictionaries=([csw_opening_fuzzer]=csw [tap_opening_fuzzer]=tap [colours_file_fuzzer]=colours
  [tzx_append_fuzzer]=tzx [engine_wav_fuzzer]=wav [converter_wav_fuzzer]=wav
  [block_finder_fuzzer]=pulses)

build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAPROLUX_FUZZ=ON \
  -DTAPROLUX_BUILD_HOST=OFF >/dev/null
cmake --build "$build" --target fuzz_targets

status=0
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  findings=$build/findings/$target
  mkdir -p "$corpus" "$findings"
  inputs=("$corpus" "$build/fuzz/seeds/$target")
  if [[ -d fuzz/reproducers/$target ]]; then inputs+=("fuzz/reproducers/$target"); fi
  echo "== $target: $seconds s =="
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/bin/$target" "${inputs[@]}" \
    -dict="fuzz/dictionaries/${dictionaries[$target]}.dict" -max_total_time="$seconds" -max_len=65536 \
    -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
    2>&1 | tee "$build/$target.log" | grep -E "^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::|ERROR|SUMMARY|Test unit written" ||
    true
  if compgen -G "$findings/*" >/dev/null; then
    echo "$target found faults: $(ls "$findings")"
    status=1
  fi
done
exit $status
