#!/usr/bin/env bash
# Builds the client and runs the host program. Extra arguments go to the host program
# (see `bash scripts/run.sh --help`).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="${BUILD_DIR:-$root/build}"
# At most four jobs: the machines are shared.
jobs="${JOBS:-$(( $(nproc) < 4 ? $(nproc) : 4 ))}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"
exec "$build/tools/zrnhost/zrnhost" --resources "$root/Resources" --writable "$build/writable" "$@"
