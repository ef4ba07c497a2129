# Sourced by the end-to-end tests: starts an X server of the test's own on a
# free display, exports DISPLAY, and stops it (and anything the test started)
# when the test exits. Also gives a temporary program folder in $program_dir.

set -euo pipefail

e2e_work=$(mktemp -d)
e2e_pids=()

e2e_cleanup() {
  local pid
  for pid in "${e2e_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${e2e_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$e2e_work"
}
trap e2e_cleanup EXIT

# Xvfb writes the display number it chose to the descriptor it is given.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >"$e2e_work/xvfb.log" 2>&1 &
e2e_pids+=($!)
read -r -t 20 -u "$display_fd" display_number
export DISPLAY=":$display_number"
exec {display_fd}>&-

program_dir="$e2e_work/program"
mkdir -p "$program_dir"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The id of the first visible window titled exactly $1 within 20 seconds.
wait_for_window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    if [[ -n "$id" ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

window_size() {
  xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'
}

# Starts the editor from a copy in the program folder, so that its setup file
# is written there.
start_editor() {
  cp "$1" "$program_dir/tilvern"
  (cd "$program_dir" && exec ./tilvern) >"$e2e_work/editor.log" 2>&1 &
  e2e_pids+=($!)
  editor_pid=$!
}
