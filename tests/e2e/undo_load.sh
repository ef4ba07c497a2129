#!/usr/bin/env bash
# Loads a screen over unsaved work and takes the Load back with the Undo
# button: the work is back, and so is the close question. No keeps the
# window; Redo brings the loaded screen again, and the close asks nothing.
# Usage: undo_load.sh <path to tilvern>
source "$(dirname "$0")/xvfb_session.sh"

question="$(printf "Save changes?\nSelect 'Yes' if you want to quit, or 'No' to go back and do saving or something.")"
"$e2e_python" "$e2e_here/make_screen.py" "$program_dir/pattern.bin"
printf 'pattern.bin\r\n' >"$program_dir/tilvstup.txt"
start_desktop
start_editor "$1"
wait_for_main_window

# The unsaved work: "B" in light yellow on red (78) over the whole viewport.
draw_with_tool 4 chr_box=66 clr_box=78 x1_box=0 x2_box=14 y1_box=0 y2_box=6
expect_tiles "$(tile_rows 4)" "$(tile_rows E)"

type_into file_box "$program_dir/pattern.bin"
click_control load_button
expect_message "All loaded!"
answer_message Return
expect_tiles_of "$program_dir/pattern.bin" 0 0

click_control undo_button
expect_tiles "$(tile_rows 4)" "$(tile_rows E)"
click_control "place(0)"
expect_message "$(printf 'x = 0\ny = 0\nchr = 66\nclr = 78')"
answer_message Return

close_main_window
expect_message "$question"
answer_message alt+n
[[ -n $(tilvern_windows 577x377) ]] || fail "the main window closed after No"

click_control redo_button
expect_tiles_of "$program_dir/pattern.bin" 0 0
close_main_window
expect_no_message
expect_editor_ends
echo "PASS: undoing the Load brought the work and the close question back; redoing it did not ask"
