#!/usr/bin/env bash
# Under a window manager the main window and the credits window open in the
# middle of the screen, the frame with its title bar measured, not only the
# client area inside it. The whole-screen window, for which no side of the
# main window has room on this screen, opens against an edge of the work
# area, hiding less of the main window than the middle would.
# Usage: windows_centred.sh <path to tilvern>
# shellcheck source=xvfb_session.sh
source "$(dirname "$0")/xvfb_session.sh"

# Succeeds when the frame of window $1 lies within the work area against one
# of its edges, and covers less of window $2's frame than it would centred.
frame_is_against_an_edge_covering_less() {
  local fx fy fw fh mx my mw mh ax ay aw ah
  read -r fx fy fw fh < <(frame_geometry "$1") || return 1
  read -r mx my mw mh < <(frame_geometry "$2") || return 1
  read -r ax ay aw ah < <(work_area) || return 1
  ((fx >= ax && fy >= ay && fx + fw <= ax + aw && fy + fh <= ay + ah)) || return 1
  ((fx == ax || fy == ay || fx + fw == ax + aw || fy + fh == ay + ah)) || return 1
  local cx=$((ax + (aw - fw) / 2)) cy=$((ay + (ah - fh) / 2))
  (($(covered "$fx" "$fy" "$fw" "$fh" "$mx" "$my" "$mw" "$mh") <
    $(covered "$cx" "$cy" "$fw" "$fh" "$mx" "$my" "$mw" "$mh")))
}

# The area two rectangles, each "x y width height", have in common.
covered() {
  local w=$(($(min $(($1 + $3)) $(($5 + $7))) - $(max "$1" "$5")))
  local h=$(($(min $(($2 + $4)) $(($6 + $8))) - $(max "$2" "$6")))
  ((w > 0 && h > 0)) && echo $((w * h)) || echo 0
}
min() { echo $(($1 < $2 ? $1 : $2)); }
max() { echo $(($1 > $2 ? $1 : $2)); }

start_desktop
printf 'screen.bin\r\n' >"$program_dir/tilvstup.txt"
start_editor "$1"
wait_for_main_window
expect_centred "$main" "main window"

click_control credits_button
for _ in $(seq 200); do
  credits=$(tilvern_windows 329x113 | head -n 1)
  [[ -n "$credits" ]] && break
  sleep 0.1
done
[[ -n "$credits" ]] || fail "the credits window did not appear"
expect_centred "$credits" "credits window"
xdotool windowactivate --sync "$credits" key --clearmodifiers Return
expect_editor_running

open_whole_screen
wait_until frame_is_against_an_edge_covering_less "$view" "$main" ||
  fail "the whole-screen window's frame is at $(frame_geometry "$view" || true), the main window's at $(frame_geometry "$main" || true) (x y width height), in the work area $(work_area)"
echo "PASS: the main window and the credits window open centred, frames included, and the whole-screen window against an edge, hiding less of the main window"
