#!/usr/bin/env bash
# Saves a drawing and checks the file's bytes; loads another screen and sees
# it in the tiles; the failing paths (a missing file, a folder) get their
# messages; loads the saved screen back. Nothing is unsaved at the end, so
# the close asks nothing and the setup file keeps the path last typed.
# Usage: save_load.sh <path to tilvern>
# shellcheck source=xvfb_session.sh
source "$(dirname "$0")/xvfb_session.sh"

"$e2e_python" "$e2e_here/make_screen.py" "$program_dir/pattern.bin"
printf 'saved.bin\r\n' >"$program_dir/tilvstup.txt"
start_desktop
start_editor "$1"
wait_for_main_window

# A line beyond the viewport and a filled rectangle inside it.
draw_with_tool 1 chr_box=35 clr_box=78 x1_box=70 x2_box=79 y1_box=22
draw_with_tool 4 chr_box=64 clr_box=111 x1_box=1 x2_box=3 y1_box=1 y2_box=2
click_control save_button
expect_message "Stuff saved!"
answer_message Return

# The start-up fill, the line and the rectangle, cell by cell.
"$e2e_python" - "$e2e_work/expected.bin" <<'PYTHON'
import sys
cells = [[111, 42] for _ in range(80 * 23)]
for x in range(70, 80):
    cells[80 * 22 + x] = [35, 78]
for y in (1, 2):
    for x in (1, 2, 3):
        cells[80 * y + x] = [64, 111]
with open(sys.argv[1], "wb") as file:
    file.write(bytes(byte for cell in cells for byte in cell))
PYTHON
cmp "$program_dir/saved.bin" "$e2e_work/expected.bin" || fail "the saved file differs from the screen"

type_into file_box "$program_dir/pattern.bin"
click_control load_button
expect_message "All loaded!"
answer_message Return
expect_tiles_of "$program_dir/pattern.bin" 0 0

type_into file_box "$program_dir/missing.bin"
click_control load_button
expect_message "Couldn't load the file!"
answer_message Return
type_into file_box "$program_dir"
click_control load_button
expect_message "Couldn't load the file!"
answer_message Return
click_control save_button
expect_message "Couldn't save the file!"
answer_message Return
expect_tiles_of "$program_dir/pattern.bin" 0 0

type_into file_box saved.bin
click_control load_button
expect_message "All loaded!"
answer_message Return
expect_tiles_of "$program_dir/saved.bin" 0 0

close_main_window
expect_editor_ends
cmp -s "$program_dir/tilvstup.txt" <(printf 'saved.bin\r\n') ||
  fail "the setup file holds '$(od -c "$program_dir/tilvstup.txt" | head -n 3)'"
cmp -s "$program_dir/saved.bin" "$e2e_work/expected.bin" || fail "the saved file changed"
echo "PASS: saved bytes as drawn; loaded screens shown; failing paths reported; closed unasked"
