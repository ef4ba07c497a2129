#!/usr/bin/env bash
# Pointing on a real desktop: a drag across the whole-screen grid fills the
# rectangle tool's boxes, the status line under the grid names the cell
# under the pointer to a screen reader, and Enter in a box of the main
# window draws the rectangle there.
# Usage: pointing.sh <path to tilvern>
# shellcheck source=xvfb_session.sh
source "$(dirname "$0")/xvfb_session.sh"

printf 'screen.bin\r\n' >"$program_dir/tilvstup.txt"
start_desktop
start_editor "$1"
wait_for_main_window

# The rectangle tool, "#" in light yellow on red (78).
click_control "tool_button(3)"
type_into chr_box 35
type_into clr_box 78
open_whole_screen
[[ $(window_size "$view") == 656x540 ]] || fail "the whole-screen window is $(window_size "$view")"

# A drag from the cell (30, 5) to the cell (40, 9).
read -r -a from < <(view_cell_place 30 5 middle)
read -r -a to < <(view_cell_place 40 9 middle)
activate_view
xdotool mousemove --window "$view" "${from[0]}" "${from[1]}" mousedown 1 \
  mousemove --window "$view" "$((from[0] + 4))" "$((from[1] + 4))" \
  mousemove --window "$view" "${to[0]}" "${to[1]}" sleep 0.2 mouseup 1

# What a screen reader hears of the cell under the pointer.
status=$("$e2e_python" "$e2e_here/label_reader.py" "x 40, y 9:") || fail "no status line was heard"
[[ $status == "x 40, y 9: chr 111 o, clr 42 (light green on green); a drag sets x 1, x 2, y 1 and y 2" ]] ||
  fail "the status line says '$status'"

# The boxes hold the corners, as if typed.
for box in x1_box:30 x2_box:40 y1_box:5 y2_box:9; do
  [[ $(box_text "${box%%:*}") == "${box#*:}" ]] || fail "${box%%:*} holds '$(box_text "${box%%:*}")'"
done
expect_no_message

# Enter in a box runs Do: the rectangle's corners and edges are drawn, its
# inside and outside are not.
click_control y2_box
xdotool key --clearmodifiers Return
expect_view_cell 30 5 "128 0 0"
expect_view_cell 40 9 "128 0 0"
expect_view_cell 35 9 "128 0 0"
expect_view_cell 35 7 "0 128 0"
expect_view_cell 41 9 "0 128 0"
expect_no_message
echo "PASS: a drag and Enter drew the rectangle, and the status line was heard"
