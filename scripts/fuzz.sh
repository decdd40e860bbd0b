#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan, UBSan, leak checks) in a build directory of
# their own and runs each for a fixed time, several at once. A crash, leak, sanitizer report
# or failed check fails the run; the input that did it is kept in $FUZZ_DIR/artifacts.
#
#   scripts/fuzz.sh                      every target, FUZZ_SECONDS (default 15) each
#   scripts/fuzz.sh fuzz_messages 600    one target for ten minutes
#   scripts/fuzz.sh fuzz_zip 0           one target until stopped (Ctrl-C)
# Inputs found that add coverage go to $FUZZ_DIR/corpus/<target>; copy the good ones into
# fuzz/corpus/<target> to keep them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_DIR:-$root/build-fuzz}"
jobs="${JOBS:-$(nproc)}"
seconds="${2:-${FUZZ_SECONDS:-15}}"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZRN_FUZZ=ON -DZRN_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target zrn_fuzzers -j "$jobs"

if [[ $# -ge 1 ]]; then
  targets=("$1")
else
  mapfile -t targets < <(cd "$build/fuzz" && ls fuzz_* | sort)
fi
mkdir -p "$build/artifacts" "$build/logs"

run_one() {
  local target="$1" corpus="$build/corpus/$1"
  mkdir -p "$corpus"
  local time_limit=()
  [[ "$seconds" != 0 ]] && time_limit=(-max_total_time="$seconds")
  if "$build/fuzz/$target" "${time_limit[@]}" -rss_limit_mb=2560 -timeout=20 -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$target-" "$corpus" "$root/fuzz/corpus/$target" \
      >"$build/logs/$target.log" 2>&1; then
    echo "fuzz $target: ok ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$target.log" | grep -o '[0-9]*$') inputs)"
  else
    echo "fuzz $target: FAILED, see $build/logs/$target.log"
    grep -E 'ERROR|SUMMARY|check failed|runtime error|Test unit written' "$build/logs/$target.log" | head -20
    return 1
  fi
}
export -f run_one
export build root seconds

if [[ ${#targets[@]} -eq 1 ]]; then
  # Shown as it runs.
  corpus="$build/corpus/${targets[0]}"
  mkdir -p "$corpus"
  time_limit=()
  [[ "$seconds" != 0 ]] && time_limit=(-max_total_time="$seconds")
  exec "$build/fuzz/${targets[0]}" "${time_limit[@]}" -rss_limit_mb=2560 -timeout=20 \
    -artifact_prefix="$build/artifacts/${targets[0]}-" "$corpus" "$root/fuzz/corpus/${targets[0]}"
fi
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
