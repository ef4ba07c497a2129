#!/usr/bin/env bash
# Without a display the editor says so in one line and ends with a failure,
# instead of the toolkit's abort.
# Usage: no_display.sh <path to tilvern>
set -euo pipefail
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>"$errors" || status=$?
[[ $status -ne 0 ]] || { echo "FAIL: it ended with success"; exit 1; }
[[ $(wc -l <"$errors") -eq 1 ]] || { echo "FAIL: not one line:"; cat "$errors"; exit 1; }
grep -q 'no display' "$errors" || { echo "FAIL: the line does not name the display"; exit 1; }
echo "PASS: $(cat "$errors")"
