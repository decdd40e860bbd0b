#!/usr/bin/env bash
# Draws the sample art (art/*.svg, listed in art/sheets.txt) into the sheets, property lists and
# pictures under Resources/ with rsvg-convert. Run it after editing a picture and commit the result.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 "$root/tools/artpack/artpack.py" --art "$root/art" --out "$root/Resources" --work "$work"
echo "art.sh: drew the sheets under $root/Resources"
