#!/usr/bin/env bash
# On a screen narrower than the whole-screen window's frame, the window
# starts at the screen's left edge instead of hanging off both sides, while
# it stays centred from top to bottom, where it fits; the main window, which
# fits both ways, stays centred.
# Usage: windows_on_small_screen.sh <path to tilvern>
# shellcheck disable=SC2034 # read by xvfb_session.sh
e2e_screen_size=640x480
# shellcheck source=xvfb_session.sh
source "$(dirname "$0")/xvfb_session.sh"

# Succeeds when the frame of window $1 starts at the work area's left edge
# and stands in its middle from top to bottom, to within 2 pixels.
frame_is_at_left_edge() {
  local fx fy fw fh ax ay aw ah
  read -r fx fy fw fh < <(frame_geometry "$1") || return 1
  read -r ax ay aw ah < <(work_area) || return 1
  ((fw > aw)) || return 1
  local dx=$((fx - ax)) dy=$((2 * fy + fh - 2 * ay - ah))
  ((dx >= 0 && dx <= 2 && dy >= -4 && dy <= 4))
}

start_desktop
printf 'screen.bin\r\n' >"$program_dir/tilvstup.txt"
start_editor "$1"
wait_for_main_window
expect_centred "$main" "main window"

open_whole_screen
wait_until frame_is_at_left_edge "$view" ||
  fail "the whole-screen window's frame is at $(frame_geometry "$view" || true) (x y width height) in the work area $(work_area)"
echo "PASS: a window wider than the screen starts at its left edge, and is centred from top to bottom"
