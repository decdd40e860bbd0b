#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, runs every test,
# then builds the fuzz targets and runs each for a short fixed time (scripts/fuzz.sh).
#
#   scripts/test.sh                 the tests, then the fuzz targets
#   scripts/test.sh --stress [N]    the tests N times (default 3) at twice as many jobs as
#                                   cores, beside one busy loop per core; no fuzzing
#                                   (CORES=n counts n cores, for a machine others share)
# FUZZ_SECONDS sets each fuzz target's time (default 15; 0 skips the fuzz step).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="${BUILD_DIR:-$root/build-test}"
# Absolute, as the logs below are written after changing into it.
mkdir -p "$build" && build="$(cd "$build" && pwd)"
cores="${CORES:-$(nproc)}"
# At most four jobs on a shared developer machine; CI has the machine to itself.
if [[ -n "${CI:-}" ]]; then default_jobs="$cores"; else default_jobs="$(( cores < 4 ? cores : 4 ))"; fi
jobs="${JOBS:-$default_jobs}"

stress_rounds=0
if [[ "${1:-}" == "--stress" ]]; then
  stress_rounds="${2:-3}"
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZRN_SANITIZE=ON -DZRN_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs"
cd "$build"

if (( stress_rounds > 0 )); then
  busy=()
  stop_busy() { for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done; }
  trap stop_busy EXIT
  for ((i = 0; i < cores; ++i)); do
    ( while :; do :; done ) &
    busy+=("$!")
  done
  failed=0
  for ((round = 1; round <= stress_rounds; ++round)); do
    echo "stress round $round of $stress_rounds: $(( 2 * cores )) jobs beside $cores busy loops"
    if ! ctest --output-on-failure -j "$(( 2 * cores ))" --timeout 300 >"$build/stress-$round.log" 2>&1; then
      failed=1
      echo "round $round failed (log: $build/stress-$round.log):"
      sed -n '/The following tests FAILED/,$p' "$build/stress-$round.log"
    fi
  done
  exit "$failed"
fi

ctest --output-on-failure -j "$jobs" --timeout 300
if [[ "${FUZZ_SECONDS:-15}" != 0 ]]; then
  JOBS="$jobs" "$root/scripts/fuzz.sh"
fi
# The gallery test drew every window and walk there.
echo "test.sh: the gallery of every screen is $build/gallery/index.html"
