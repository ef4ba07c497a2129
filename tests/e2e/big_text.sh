#!/usr/bin/env bash
# Big text on a real desktop: the whole-screen window's "Big text..." opens
# its window, a FIGlet font is read through the toolkit's open dialog, and
# "END" is placed at column 5, row 3; undone and done again by the keys, and
# saved. The saved screen must be the start-up's with figlet's own drawing
# of the word over it, its blanks keeping the start-up's cells.
# Usage: big_text.sh <path to tilvern> <FIGlet font>
source "$(dirname "$0")/xvfb_session.sh"

font=$2
printf 'saved.bin\r\n' >"$program_dir/tilvstup.txt"
start_desktop
start_editor "$1"
wait_for_main_window

# The start-up's screen, which the lettering goes over.
click_control save_button
expect_message "Stuff saved!"
answer_message Return
cp "$program_dir/saved.bin" "$e2e_work/start.bin"

open_whole_screen
click_in_view 518 453
big_text=$(wait_for_window "Tilvern - big text") || fail "the big text window did not appear"
[[ $(window_size "$big_text") == 656x557 ]] || fail "the big text window is $(window_size "$big_text")"

# Clicks the big text window at (x, y) and types over the box there.
type_at() {
  xdotool windowactivate --sync "$big_text" mousemove --window "$big_text" "$1" "$2" click --delay 1 1
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 5 -- "$3"
}

xdotool windowactivate --sync "$big_text" mousemove --window "$big_text" 424 417 click --delay 1 1
dialog=$(wait_for_window "Font file") || fail "no dialog titled 'Font file' appeared"
xdotool windowactivate --sync "$dialog" key --clearmodifiers ctrl+a
xdotool type --delay 5 -- "$font"
xdotool key --clearmodifiers Return
wait_until sh -c "! xdotool search --onlyvisible --name '^Font file\$'" || fail "the font dialog stayed open"
type_at 172 449 END
type_at 428 477 5
type_at 532 477 3
xdotool key --clearmodifiers Return
wait_until sh -c "! xdotool search --onlyvisible --name '^Tilvern - big text\$'" ||
  fail "the big text window stayed open"
expect_no_message

# Cell (6, 3) is the E's top line, white on black over the start-up's green.
expect_view_cell 6 3 "0 0 0"
activate_main_window
xdotool key --clearmodifiers ctrl+z
expect_view_cell 6 3 "0 128 0"
activate_main_window
xdotool key --clearmodifiers ctrl+y
expect_view_cell 6 3 "0 0 0"

activate_main_window
click_control save_button
expect_message "Stuff saved!"
answer_message Return

figlet -f "$font" -w 1000 END >"$e2e_work/figlet.txt"
"$e2e_python" - "$e2e_work/start.bin" "$e2e_work/figlet.txt" "$e2e_work/expected.bin" <<'PYTHON'
import sys
cells = bytearray(open(sys.argv[1], "rb").read())
for y, line in enumerate(open(sys.argv[2], "rb").read().split(b"\n")):
    for x, byte in enumerate(line):
        if byte != 32 and 3 + y < 23:
            at = 2 * (80 * (3 + y) + 5 + x)
            cells[at:at + 2] = bytes([byte, 15])
open(sys.argv[3], "wb").write(cells)
PYTHON
cmp "$program_dir/saved.bin" "$e2e_work/expected.bin" || fail "the saved screen is not figlet's END at (5, 3)"
echo "PASS: big text placed, undone, done again, saved and read back as figlet draws it"
