#!/usr/bin/env bash
# Draws, saves, draws again and takes the second drawing back and forth
# with Ctrl+Z, Ctrl+Y, Ctrl+Z and Ctrl+Shift+Z, and back with the Undo
# button: the screen is the saved one again, and Ctrl+Y in the file box
# leaves it so, so the close asks nothing, and the saved file is as it was
# saved.
# Usage: undo_after_save.sh <path to tilvern>
source "$(dirname "$0")/xvfb_session.sh"

printf 'saved.bin\r\n' >"$program_dir/tilvstup.txt"
start_desktop
start_editor "$1"
wait_for_main_window

# Fill: "A" in bright white on blue (31), then saved.
draw_with_tool 0 chr_box=65 clr_box=31
expect_tiles "$(tile_rows 1)" "$(tile_rows F)"
click_control save_button
expect_message "Stuff saved!"
answer_message Return
cp "$program_dir/saved.bin" "$e2e_work/as_saved.bin"

# F-rectangle over the whole viewport: "B" in light yellow on red (78).
draw_with_tool 4 chr_box=66 clr_box=78 x1_box=0 x2_box=14 y1_box=0 y2_box=6
expect_tiles "$(tile_rows 4)" "$(tile_rows E)"

# The focus is on Do, which keeps no keys of its own.
activate_main_window
xdotool key --clearmodifiers ctrl+z
expect_tiles "$(tile_rows 1)" "$(tile_rows F)"
xdotool key --clearmodifiers ctrl+y
expect_tiles "$(tile_rows 4)" "$(tile_rows E)"
xdotool key --clearmodifiers ctrl+z
expect_tiles "$(tile_rows 1)" "$(tile_rows F)"
xdotool key --clearmodifiers ctrl+shift+z
expect_tiles "$(tile_rows 4)" "$(tile_rows E)"
click_control undo_button
expect_tiles "$(tile_rows 1)" "$(tile_rows F)"
expect_no_message

# In a text box the keys are the box's own. Without a desktop's key bindings
# a line edit's Redo is Ctrl+Shift+Z alone, so Ctrl+Y is the case where the
# box must claim the key; the box's text, copied out, shows the key was
# handled before the tiles are looked at.
type_into file_box saved.bin
xdotool key --clearmodifiers ctrl+y
[[ $(box_text file_box) == saved.bin ]] || fail "Ctrl+Y changed the file box's text"
expect_tiles "$(tile_rows 1)" "$(tile_rows F)"

close_main_window
expect_no_message
expect_editor_ends
cmp -s "$program_dir/saved.bin" "$e2e_work/as_saved.bin" || fail "the saved file changed"
echo "PASS: the drawing after the save was undone and redone by keys and button; closed unasked"
