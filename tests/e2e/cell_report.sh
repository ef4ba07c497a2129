#!/usr/bin/env bash
# Clicks on tiles open the cell report of the cell under the tile at the
# viewport's origin, wherever the scroll bars have moved it (by arrows, keys
# and a dragged thumb, which moves it only when let go), and change nothing:
# the tiles stay as they were and a close asks nothing.
# Usage: cell_report.sh <path to tilvern>
# shellcheck source=xvfb_session.sh
source "$(dirname "$0")/xvfb_session.sh"

screen="$program_dir/screen.bin"
"$e2e_python" "$e2e_here/make_screen.py" "$screen"
printf 'screen.bin\r\n' >"$program_dir/tilvstup.txt"
start_desktop
start_editor "$1"
wait_for_main_window

click_control load_button
expect_message "All loaded!"
answer_message Return
expect_tiles_of "$screen" 0 0

# Expects the report of cell (x, y) from a click on tile k.
expect_report() {
  click_control "place($1)"
  expect_message "$(cell_report_of "$screen" "$2" "$3")"
  [[ $message_buttons == OK ]] || fail "the cell report has the buttons '$message_buttons'"
  answer_message Return
}

expect_report 0 0 0
expect_report 104 14 6

# A dragged thumb moves the viewport only once it is let go. The thumb drawn
# at the place it was dragged to shows the editor has taken the moves.
track=$(pixel_at 380 360)
activate_main_window
xdotool mousemove --window "$main" 214 360 mousedown 1 mousemove --window "$main" 300 360 \
  mousemove --window "$main" 380 360
wait_until pixel_is_not 380 360 "$track" || fail "the thumb did not follow the mouse"
expect_tiles_of "$screen" 0 0
xdotool mouseup 1
click_control "place(0)"
wait_for_message
dragged_to=$(sed -n 's/^x = //p' <<<"$message_text")
answer_message Return
((dragged_to > 0)) || fail "the viewport did not move when the thumb was let go"
expect_tiles_of "$screen" "$dragged_to" 0
# Home takes the bar, which has the focus now, back to the start.
xdotool key Home
expect_tiles_of "$screen" 0 0

# Ten clicks on the right arrow and two on the down arrow: origin (10, 2).
click_control h_scroll right
xdotool click --repeat 9 --delay 40 1
click_control v_scroll down
xdotool click --repeat 1 --delay 40 1
expect_tiles_of "$screen" 10 2
expect_report 16 11 3

# The keyboard takes the bars to their ends: origin (65, 16).
click_control h_scroll right
xdotool key End
click_control v_scroll down
xdotool key End
expect_tiles_of "$screen" 65 16
expect_report 104 79 22
expect_report 0 65 16

# Back one column with the left arrow.
click_control h_scroll left
expect_tiles_of "$screen" 64 16
expect_report 7 71 16

close_main_window
expect_editor_ends
echo "PASS: the cell reports of tiles at four origins; the tiles and the changed flag kept"
