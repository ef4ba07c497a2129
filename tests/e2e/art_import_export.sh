#!/usr/bin/env bash
# Art in and out of the whole-screen window on a real desktop: ANSI art
# imported through the toolkit's open dialog at row 4 of the screen and
# saved, the rows above keeping the start-up's cells; then the screen
# exported in each format through the save dialog and the art details
# window, each file read back by the formats library as the saved screen,
# with the title typed in its record as ansilove shows it.
# Usage: art_import_export.sh <path to tilvern> <art_drawing_driver> <ANSI art file>
source "$(dirname "$0")/xvfb_session.sh"

driver=$2
art=$3
printf 'saved.bin\r\n' >"$program_dir/tilvstup.txt"
start_desktop
start_editor "$1"
wait_for_main_window
open_whole_screen

# Answers the file dialog titled $1 by typing the path $2 into it.
answer_file_dialog() {
  local dialog
  dialog=$(wait_for_window "$1") || fail "no dialog titled '$1' appeared"
  xdotool windowactivate --sync "$dialog" key --clearmodifiers ctrl+a
  xdotool type --delay 5 -- "$2"
  xdotool key --clearmodifiers Return
  wait_until sh -c "! xdotool search --onlyvisible --name '^$1\$'" || fail "the dialog '$1' stayed open"
}

# The art's cells as the library reads them, and the screen the import of
# its first 19 rows at row 4 makes of the start-up's.
"$driver" read ans "$art" "$e2e_work/art.bin" >"$e2e_work/art_width" || fail "the driver read no art"
"$e2e_python" - "$e2e_work/art.bin" "$(cat "$e2e_work/art_width")" "$e2e_work/expected.bin" <<'PYTHON'
import sys
art = open(sys.argv[1], "rb").read()
width = int(sys.argv[2])
rows = len(art) // (2 * width)
cells = [[111, 42] for _ in range(80 * 23)]
for y in range(4, 23):
    for x in range(min(width, 80)):
        if y - 4 < rows:
            at = 2 * (width * (y - 4) + x)
            cells[80 * y + x] = [art[at], art[at + 1]]
with open(sys.argv[3], "wb") as file:
    file.write(bytes(byte for cell in cells for byte in cell))
PYTHON

click_in_view 518 396
answer_file_dialog "Import art" "$art"
importer=$(wait_for_window "Tilvern - import art") || fail "the import window did not appear"
[[ $(window_size "$importer") == 674x561 ]] || fail "the import window is $(window_size "$importer")"
xdotool windowactivate --sync "$importer" mousemove --window "$importer" 444 458 click --delay 1 1
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 5 -- 4
xdotool key --clearmodifiers Return
wait_until sh -c "! xdotool search --onlyvisible --name '^Tilvern - import art\$'" ||
  fail "the import window stayed open"
expect_no_message

# Row 3 keeps the start-up's light green on green (past the viewport's
# outline); the saved file tells the rest.
expect_view_cell 20 3 "0 128 0"
activate_main_window
click_control save_button
expect_message "Stuff saved!"
answer_message Return
cmp "$program_dir/saved.bin" "$e2e_work/expected.bin" || fail "the saved screen is not the art at row 4"

# Answers the art details window by typing the title $1 and pressing Enter.
answer_art_details() {
  local details
  details=$(wait_for_window "Tilvern - art details") || fail "the art details window did not appear"
  xdotool windowactivate --sync "$details" key --clearmodifiers ctrl+a
  xdotool type --delay 5 -- "$1"
  xdotool key --clearmodifiers Return
  wait_until sh -c "! xdotool search --onlyvisible --name '^Tilvern - art details\$'" ||
    fail "the art details window stayed open"
}

# Each format typed as its extension; a name without one gets the first
# filter's, ANSI art's. All but text for a terminal ask for the details.
for name in end.ans end.bin end.xb end.txt plain; do
  click_in_view 429 396
  answer_file_dialog "Export art" "$e2e_work/$name"
  [[ $name == *.txt ]] || answer_art_details "The end, as $name"
  expect_message "Art saved!"
  answer_message Return
done
[[ -f $e2e_work/plain.ans && ! -e $e2e_work/plain ]] || fail "the name without an extension got none"
for name in end.ans end.bin end.xb plain; do
  file=$e2e_work/$name
  [[ $name == *.* ]] || file=$file.ans
  title=$(ansilove -s "$file" | sed -n 's/^Title: \(.*[^ ]\) *$/\1/p')
  [[ $title == "The end, as $name" ]] || fail "$file's record has the title '$title'"
done
for file in end.ans:ans end.bin:bin end.xb:xb plain.ans:ans; do
  "$driver" read "${file#*:}" "$e2e_work/${file%:*}" "$e2e_work/back.bin" >/dev/null ||
    fail "${file%:*} did not read back"
  cmp "$e2e_work/back.bin" "$program_dir/saved.bin" || fail "${file%:*} does not read back as the screen"
done

# Text for a terminal: 23 rows, each the screen's characters once its
# colours are taken out, the first in light green (85, 255, 85) on green.
"$e2e_python" - "$e2e_work/end.txt" "$program_dir/saved.bin" <<'PYTHON' || fail "the text for a terminal differs"
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
screen = open(sys.argv[2], "rb").read()
rows = text.split("\n")
assert rows[-1] == "" and len(rows) == 24, len(rows)
assert rows[0].startswith("\x1b[38;2;85;255;85;48;2;0;170;0m"), repr(rows[0][:40])
for y, row in enumerate(rows[:23]):
    codes = screen[160 * y:160 * (y + 1):2]
    if all(32 <= code < 127 for code in codes):
        shown = re.sub("\x1b\\[[0-9;]*m", "", row)
        assert shown == codes.decode("ascii"), (y, shown)
PYTHON
expect_editor_running
