#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="${BUILD_DIR:-$root/build-test}"
# At most four jobs on a shared developer machine; CI has the machine to itself.
if [[ -n "${CI:-}" ]]; then default_jobs="$(nproc)"; else default_jobs="$(( $(nproc) < 4 ? $(nproc) : 4 ))"; fi
jobs="${JOBS:-$default_jobs}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZRN_SANITIZE=ON -DZRN_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs"
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 300
# The gallery test drew every window and walk there.
echo "test.sh: the gallery of every screen is $build/gallery/index.html"
