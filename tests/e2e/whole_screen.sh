#!/usr/bin/env bash
# The whole-screen window on a real desktop: it opens from its button, which
# also brings it back from being minimised, shows a line drawn with Do, moves
# the viewport when a cell is clicked, switches to PC text mode and exports
# the screen as a PNG through the toolkit's save dialog, answered with keys.
# A screen reader reads its rows.
# Usage: whole_screen.sh <path to tilvern>
source "$(dirname "$0")/xvfb_session.sh"

printf 'screen.bin\r\n' >"$program_dir/tilvstup.txt"
start_desktop
start_editor "$1"
wait_for_main_window
open_whole_screen
[[ $(window_size "$view") == 656x540 ]] || fail "the whole-screen window is $(window_size "$view")"

# Minimised, the window comes back at the button.
xdotool windowminimize --sync "$view"
activate_main_window
click_control whole_screen_button
wait_until sh -c "xprop -id $view WM_STATE | grep -q 'window state: Normal'" ||
  fail "the button left the whole-screen window minimised"

# The start-up screen: "o" in light green on green.
expect_view_cell 40 11 "0 128 0"

# An H-line of "#" in light yellow on red (78) across row 11, and a V-line
# of "M" in black on light green (160) down column 70 from row 18.
draw_with_tool 1 chr_box=35 clr_box=78 x1_box=30 x2_box=50 y1_box=11
expect_view_cell 40 11 "128 0 0"
expect_view_cell 29 11 "0 128 0"
draw_with_tool 2 chr_box=77 clr_box=160 x1_box=70 y1_box=18 y2_box=22
expect_view_cell 70 20 "0 255 0"

# A click on the cell (70, 20) brings it to the viewport's middle, as far as
# the edge lets: the origin (63, 16), the line in the tiles' column 7.
# shellcheck disable=SC2046 # "x y" is two arguments
click_in_view $(view_cell_place 70 20 middle)
backgrounds="222222222222222
222222222222222
2222222A2222222
2222222A2222222
2222222A2222222
2222222A2222222
2222222A2222222"
texts="AAAAAAAAAAAAAAA
AAAAAAAAAAAAAAA
AAAAAAA0AAAAAAA
AAAAAAA0AAAAAAA
AAAAAAA0AAAAAAA
AAAAAAA0AAAAAAA
AAAAAAA0AAAAAAA"
activate_main_window # the screenshot is of the screen, where the window may be covered
expect_tiles "$backgrounds" "$texts"
# The outline moved there too: black at its corner.
expect_view_cell 63 16 "0 0 0"

# A screen reader reads the grid's 23 rows, each of 80 characters.
rows=$("$e2e_python" "$e2e_here/whole_screen_rows.py") || fail "no readable grid"
[[ $(tail -n +2 <<<"$rows" | wc -l) == 23 ]] || fail "the grid reads as: $rows"
uneven=$(tail -n +2 <<<"$rows" | awk 'length($0) != 80 { print "row " NR - 1 ": " $0 }')
[[ -z $uneven ]] || fail "rows not of 80 characters: $uneven"
row_11=$(sed -n 13p <<<"$rows")
[[ $row_11 == "$(printf 'o%.0s' {1..30})$(printf '#%.0s' {1..21})$(printf 'o%.0s' {1..29})" ]] ||
  fail "row 11 reads '$row_11'"
read -r -a extents <<<"$(head -n 1 <<<"$rows")"
[[ "${extents[2]}x${extents[3]}" == 640x368 ]] || fail "the grid's extents are ${extents[*]}"

# PC text mode: the VGA colours, red being (170, 0, 0).
click_in_view 20 396
expect_view_cell 40 11 "170 0 0"
expect_view_cell 29 11 "0 170 0"

# Export, typing the path into the toolkit's save dialog; the dialog adds
# the extension left off.
picture="$e2e_work/exported.png"
click_in_view 607 396
dialog=$(wait_for_window "Export PNG") || fail "no save dialog appeared"
xdotool windowactivate --sync "$dialog" key --clearmodifiers ctrl+a
xdotool type --delay 5 -- "${picture%.png}"
xdotool key --clearmodifiers Return
wait_until sh -c "! xdotool search --onlyvisible --name '^Export PNG\$'" || fail "the save dialog stayed open"
expect_message "Picture saved!"
answer_message Return

[[ $(identify -format '%m %wx%h' "$picture") == "PNG 640x368" ]] ||
  fail "the picture is $(identify -format '%m %wx%h' "$picture")"
picture_pixel() {
  convert "$picture" -crop "1x1+$1+$2" -depth 8 rgb:- | od -An -tu1 | xargs
}
[[ $(picture_pixel 320 176) == "170 0 0" ]] || fail "the picture shows $(picture_pixel 320 176) at (40, 11)"
[[ $(picture_pixel 0 0) == "0 170 0" ]] || fail "the picture shows $(picture_pixel 0 0) at (0, 0)"
[[ $(picture_pixel 560 320) == "85 255 85" ]] || fail "the picture shows $(picture_pixel 560 320) at (70, 20)"
# Nothing but the picture was left in its folder.
[[ $(find "$e2e_work" -maxdepth 1 -name 'exported*' | wc -l) == 1 ]] || fail "files beside the picture"
expect_editor_running
