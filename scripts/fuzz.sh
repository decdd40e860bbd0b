#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan, UBSan, leak checks) in a build directory of
# their own and runs each for a fixed time, several at once. A crash, leak, sanitizer report
# or failed check fails the run; the input that did it is kept in $FUZZ_DIR/artifacts.
#
#   scripts/fuzz.sh                      every target, FUZZ_SECONDS (default 15) each
#   scripts/fuzz.sh fuzz_messages 600    one target for ten minutes, its output shown
#   scripts/fuzz.sh fuzz_zip 0           one target until stopped (Ctrl-C)
# Inputs that add coverage collect in $FUZZ_DIR/corpus/<target>; copy the good ones into
# fuzz/corpus/<target> to keep them. A kept artifact replays with
#   build-fuzz/fuzz/<target> build-fuzz/artifacts/<target>-crash-...
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_DIR:-$root/build-fuzz}"
# At most four jobs on a shared developer machine, as test.sh; CI has the machine to itself.
cores="$(nproc)"
if [[ -n "${CI:-}" ]]; then default_jobs="$cores"; else default_jobs="$(( cores < 4 ? cores : 4 ))"; fi
jobs="${JOBS:-$default_jobs}"
seconds="${2:-${FUZZ_SECONDS:-15}}"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZRN_FUZZ=ON -DZRN_BUILD_TESTS=OFF -DZRN_WERROR=ON >/dev/null
cmake --build "$build" --target zrn_fuzzers -j "$jobs"
mkdir -p "$build/artifacts" "$build/logs"

# Runs one target on its scratch corpus and its seeds.
fuzz_one() {
  local target="$1"
  mkdir -p "$build/corpus/$target"
  local limit=()
  [[ "$seconds" != 0 ]] && limit=(-max_total_time="$seconds")
  "$build/fuzz/$target" "${limit[@]}" -rss_limit_mb=2560 -timeout=20 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" "$build/corpus/$target" "$root/fuzz/corpus/$target"
}

# One target in the background of the others: a line for the summary, the log kept.
fuzz_quietly() {
  local target="$1" log="$build/logs/$1.log"
  if fuzz_one "$target" >"$log" 2>&1; then
    echo "fuzz $target: ok, $(grep -o 'number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') inputs"
  else
    echo "fuzz $target: FAILED (log: $log)"
    grep -E 'ERROR|SUMMARY|check failed|runtime error|Test unit written' "$log" | head -20
    return 1
  fi
}

if [[ $# -ge 1 ]]; then
  fuzz_one "$1"
  exit
fi
export -f fuzz_one fuzz_quietly
export build root seconds
(cd "$build/fuzz" && ls fuzz_*) | sort | xargs -P "$jobs" -I{} bash -c 'fuzz_quietly {}'
