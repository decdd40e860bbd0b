#!/usr/bin/env bash
# Builds the client and the stand-in services, starts the services on loopback and runs the
# host program in a window. Extra arguments go to the host program
# (see `bash scripts/run.sh --help`); the services stop when it ends.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="${BUILD_DIR:-$root/build}"
# At most four jobs: the machines are shared.
jobs="${JOBS:-$(( $(nproc) < 4 ? $(nproc) : 4 ))}"
# Only the two programs: the test command builds the suites.
buildlog="$build/build.log"
mkdir -p "$build"
echo "building the client and the stand-in services into $build (log: $buildlog)"
if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build "$build" -j "$jobs" --target zrnhost zrnservices; } >"$buildlog" 2>&1; then
  tail -n 40 "$buildlog" >&2
  echo "run.sh: the build failed; the whole log is $buildlog" >&2
  exit 1
fi

log="$build/zrnservices.log"
"$build/tools/zrnservices/zrnservices" >"$log" 2>&1 &
services=$!
trap 'kill "$services" 2>/dev/null || true; wait "$services" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  grep -q "zrnservices: ready" "$log" && break
  kill -0 "$services" 2>/dev/null || { cat "$log" >&2; exit 1; }
  sleep 0.1
done
grep "zrnservices:" "$log" || true
account_url="$(sed -n 's/^zrnservices: account service //p' "$log")"
update_url="$(sed -n 's/^zrnservices: update service //p' "$log")"
"$build/tools/zrnhost/zrnhost" --resources "$root/Resources" \
  --account-url "$account_url" --update-url "$update_url" "$@"
