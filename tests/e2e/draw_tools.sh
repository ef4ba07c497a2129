#!/usr/bin/env bash
# Draws with each of the six tools through the boxes and Do, and reads the
# tiles' colours off a screenshot after each: every drawn cell shows its
# attribute's background and text colour from the palette, every other cell
# keeps its look. Two refused presses of Do show their warnings and change
# nothing.
# Usage: draw_tools.sh <path to tilvern>
# shellcheck source=xvfb_session.sh
source "$(dirname "$0")/xvfb_session.sh"

printf 'screen.bin\r\n' >"$program_dir/tilvstup.txt"
start_desktop
start_editor "$1"
wait_for_main_window
expect_tiles "$(tile_rows 2)" "$(tile_rows A)"

# Fill: "H" (72), blue on bright white (31).
draw_with_tool 0 chr_box=72 clr_box=31
expect_tiles "$(tile_rows 1)" "$(tile_rows F)"

# H-line: "#" in light yellow on red (78), row 1, columns 2 to 6.
draw_with_tool 1 chr_box=35 clr_box=78 x1_box=2 x2_box=6 y1_box=1
backgrounds="111111111111111
114444411111111
111111111111111
111111111111111
111111111111111
111111111111111
111111111111111"
texts="FFFFFFFFFFFFFFF
FFEEEEEFFFFFFFF
FFFFFFFFFFFFFFF
FFFFFFFFFFFFFFF
FFFFFFFFFFFFFFF
FFFFFFFFFFFFFFF
FFFFFFFFFFFFFFF"
expect_tiles "$backgrounds" "$texts"

# V-line: "M" in black on light green (160), column 10, rows 2 to 5.
draw_with_tool 2 chr_box=77 clr_box=160 x1_box=10 y1_box=2 y2_box=5
backgrounds="111111111111111
114444411111111
1111111111A1111
1111111111A1111
1111111111A1111
1111111111A1111
111111111111111"
texts="FFFFFFFFFFFFFFF
FFEEEEEFFFFFFFF
FFFFFFFFFF0FFFF
FFFFFFFFFF0FFFF
FFFFFFFFFF0FFFF
FFFFFFFFFF0FFFF
FFFFFFFFFFFFFFF"
expect_tiles "$backgrounds" "$texts"

# Refused by the x 1 box (its warning ends in a blank), and by the line's
# own check; neither changes a tile.
draw_with_tool 1 chr_box=35 clr_box=78 x1_box=80 x2_box=6 y1_box=1
expect_message "Wrong x 1 value! "
answer_message Return
draw_with_tool 1 chr_box=35 clr_box=78 x1_box=9 x2_box=6 y1_box=1
expect_message "Error: x 1 > x 2!!"
answer_message Return
expect_tiles "$backgrounds" "$texts"

# Rectangle: the border of "O" in light yellow on magenta (94) from (0, 3)
# to (3, 6); the four cells inside keep their look.
draw_with_tool 3 chr_box=79 clr_box=94 x1_box=0 x2_box=3 y1_box=3 y2_box=6
backgrounds="111111111111111
114444411111111
1111111111A1111
5555111111A1111
5115111111A1111
5115111111A1111
555511111111111"
texts="FFFFFFFFFFFFFFF
FFEEEEEFFFFFFFF
FFFFFFFFFF0FFFF
EEEEFFFFFF0FFFF
EFFEFFFFFF0FFFF
EFFEFFFFFF0FFFF
EEEEFFFFFFFFFFF"
expect_tiles "$backgrounds" "$texts"

# F-rectangle: "@" in bright white on yellow (111) from (12, 0) to (14, 2).
draw_with_tool 4 chr_box=64 clr_box=111 x1_box=12 x2_box=14 y1_box=0 y2_box=2
backgrounds="111111111111666
114444411111666
1111111111A1666
5555111111A1111
5115111111A1111
5115111111A1111
555511111111111"
expect_tiles "$backgrounds" "$texts"

# Text: "Hi you all" in black on white (112) from (8, 6); the viewport shows
# its first seven characters, the blanks without a text colour.
draw_with_tool 5 clr_box=112 x1_box=8 y1_box=6 txt_box="Hi you all"
backgrounds="111111111111666
114444411111666
1111111111A1666
5555111111A1111
5115111111A1111
5115111111A1111
555511117777777"
texts="FFFFFFFFFFFFFFF
FFEEEEEFFFFFFFF
FFFFFFFFFF0FFFF
EEEEFFFFFF0FFFF
EFFEFFFFFF0FFFF
EFFEFFFFFF0FFFF
EEEEFFFF00.000."
expect_tiles "$backgrounds" "$texts"

# The drawing is unsaved: the close asks, and Yes ends the editor.
close_main_window
expect_message "$(printf "Save changes?\nSelect 'Yes' if you want to quit, or 'No' to go back and do saving or something.")"
answer_message alt+y
expect_editor_ends
echo "PASS: each tool drew its cells in the palette's colours; refused presses drew nothing"
