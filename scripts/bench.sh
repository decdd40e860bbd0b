#!/usr/bin/env bash
# Builds the benchmark suite in Release and runs it: every benchmark's figures, then one table
# of ratios (min / median over five repetitions, both sides measured in this run) with their
# goals. Exits non-zero when a goal in the table is missed. Extra arguments go to zrnbench
# (e.g. --benchmark_filter=Message).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="${BUILD_DIR:-$root/build-bench}"
jobs="${JOBS:-$(( $(nproc) < 4 ? $(nproc) : 4 ))}"
buildlog="$build/build.log"
mkdir -p "$build"
if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release &&
       cmake --build "$build" -j "$jobs" --target zrnbench; } >"$buildlog" 2>&1; then
  tail -n 40 "$buildlog" >&2
  echo "bench.sh: the build failed; the whole log is $buildlog" >&2
  exit 1
fi
exec "$build/bench/zrnbench" "$@"
