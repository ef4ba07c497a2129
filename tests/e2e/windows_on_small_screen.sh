#!/usr/bin/env bash
# On a screen narrower than the whole-screen window's frame, the window
# shrinks to the screen, its grid scrolling inside it, instead of hanging off
# it: its frame, title bar included, stays within the work area; the main
# window, which fits both ways, stays centred.
# Usage: windows_on_small_screen.sh <path to tilvern>
# shellcheck disable=SC2034 # read by xvfb_session.sh
e2e_screen_size=640x480
# shellcheck source=xvfb_session.sh
source "$(dirname "$0")/xvfb_session.sh"

# Succeeds when the frame of window $1 lies within the work area.
frame_is_within_work_area() {
  local fx fy fw fh ax ay aw ah
  read -r fx fy fw fh < <(frame_geometry "$1") || return 1
  read -r ax ay aw ah < <(work_area) || return 1
  ((fx >= ax && fy >= ay && fx + fw <= ax + aw && fy + fh <= ay + ah))
}

start_desktop
printf 'screen.bin\r\n' >"$program_dir/tilvstup.txt"
start_editor "$1"
wait_for_main_window
expect_centred "$main" "main window"

open_whole_screen
wait_until frame_is_within_work_area "$view" ||
  fail "the whole-screen window's frame is at $(frame_geometry "$view" || true) (x y width height) in the work area $(work_area)"
size=$(window_size "$view")
((${size%x*} < 656)) || fail "the whole-screen window is $size, wider than the screen leaves room for"
echo "PASS: a window larger than the screen shrinks to stay within it"
