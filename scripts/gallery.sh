#!/usr/bin/env bash
# Draws the gallery: every registered window over the shipped tables, and the last frame of
# every scripted desktop walk (tests/desktop_host/walks/*.txt, each against stand-in services of
# its own), as PNG files in one folder with an index.html to see them side by side. Fails when a
# screen shows a placeholder box (a missing picture) or a walk does not run.
#     bash scripts/gallery.sh [FOLDER]      (default: $BUILD_DIR/gallery; builds nothing)
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build-test}"
out="${1:-$build/gallery}"
host="$build/tools/zrnhost/zrnhost"
services="$build/tools/zrnservices/zrnservices"
windows="$build/tests/framework_windows/framework_windows_tests"
for program in "$host" "$services" "$windows"; do
  [[ -x "$program" ]] || { echo "gallery.sh: $program is missing: build $build first" >&2; exit 2; }
done
rm -rf "$out"
mkdir -p "$out/logs"
failed=0

# One walk: its own services, the host program headless, the screenshot and the log.
walk() {
  local script="$1" name frames log pid account update summary
  name="$(basename "$script" .txt)"
  log="$out/logs/walk-$name"
  frames="$(grep -m1 -o '([0-9]* frames' "$script" | tr -dc 0-9)"
  [[ -n "$frames" ]] || { echo "$name: no \"(N frames\" in its comment" >"$log.result"; return; }
  # A walk may name options of its services in a comment line "# services: OPTIONS".
  local options
  read -r -a options <<<"$(sed -n 's/^# services: //p' "$script" | head -n1)"
  "$services" "${options[@]}" >"$log.services.txt" 2>&1 &
  pid=$!
  # The background job opens its log only once it runs: wait for the file and the ready line.
  local deadline=$((SECONDS + 60))
  until [[ -f "$log.services.txt" ]] && grep -q "zrnservices: ready" "$log.services.txt"; do
    if ((SECONDS >= deadline)); then
      echo "walk $name: the stand-in services were not ready within 60 s; see logs/walk-$name.services.txt" >"$log.result"
      kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      return
    fi
    sleep 0.1
  done
  account="$(sed -n 's/^zrnservices: account service //p' "$log.services.txt")"
  update="$(sed -n 's/^zrnservices: update service //p' "$log.services.txt")"
  "$host" --headless --frames "$frames" --script "$script" --screenshot "$out/walk-$name.png" \
    --resources "$root/Resources" --writable "$out/logs/writable-$name" \
    --account-url "$account" --update-url "$update" >"$log.txt" 2>&1
  local status=$?
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  summary="$(grep -o '[0-9]* placeholders drawn' "$log.txt")"
  if [[ $status -ne 0 || -z "$summary" ]]; then
    echo "walk $name: the host program failed ($status); see logs/walk-$name.txt" >"$log.result"
  elif [[ "$summary" != "0 placeholders drawn" ]]; then
    echo "walk $name: $summary; see logs/walk-$name.txt" >"$log.result"
  fi
}

for script in "$root"/tests/desktop_host/walks/*.txt; do
  walk "$script" &
done
ZRN_GALLERY_DIR="$out" "$windows" --gtest_filter='WindowGallery.*' >"$out/logs/windows.txt" 2>&1 ||
  echo "windows: a window shows a placeholder or failed; see logs/windows.txt" >"$out/logs/windows.result"
wait

{
  echo '<!DOCTYPE html><html><head><meta charset="utf-8"><title>Gallery</title><style>'
  echo 'body{background:#222;color:#eee;font-family:sans-serif}figure{display:inline-block;margin:8px;'
  echo 'vertical-align:top}img{width:320px;border:1px solid #555}figcaption{width:320px;font-size:13px}'
  echo '.bad{color:#f66}</style></head><body><h1>Gallery</h1>'
  for result in "$out"/logs/*.result; do
    [[ -e "$result" ]] && echo "<p class=\"bad\">$(cat "$result")</p>"
  done
  for section in walk window; do
    echo "<h2>${section}s</h2>"
    for png in "$out"/$section-*.png; do
      [[ -e "$png" ]] || continue
      file="$(basename "$png")"
      echo "<figure><a href=\"$file\"><img src=\"$file\" alt=\"$file\"></a><figcaption>${file%.png}</figcaption></figure>"
    done
  done
  echo '</body></html>'
} >"$out/index.html"

for result in "$out"/logs/*.result; do
  [[ -e "$result" ]] || continue
  cat "$result" >&2
  failed=1
done
count="$(ls "$out"/*.png 2>/dev/null | wc -l)"
echo "gallery.sh: $count screens in $out/index.html"
exit "$failed"
