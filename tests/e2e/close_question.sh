#!/usr/bin/env bash
# Closing with unsaved changes asks "Save changes?". No keeps the window open
# with the drawing and still writes the setup file with the text of
# file_box; the next close asks again, Enter goes back as No does, and Yes
# ends the editor without saving the screen.
# Usage: close_question.sh <path to tilvern>
# shellcheck source=xvfb_session.sh
source "$(dirname "$0")/xvfb_session.sh"

question="$(printf "Save changes?\nSelect 'Yes' if you want to quit, or 'No' to go back and do saving or something.")"
printf 'screen.bin\r\n' >"$program_dir/tilvstup.txt"
start_desktop
start_editor "$1"
wait_for_main_window

# The Fill tool with its defaults: character 255 in bright white on bright
# white, so no text colour shows.
click_control "tool_button(0)"
click_control do_button
expect_tiles "$(tile_rows F)" "$(tile_rows .)"
type_into file_box kept.bin

close_main_window
expect_message "$question"
[[ $message_buttons == "Yes|No" ]] || fail "the question has the buttons '$message_buttons'"
answer_message alt+n
# The window still answers clicks, and shows the drawing.
click_control "place(0)"
expect_message "$(printf 'x = 0\ny = 0\nchr = 255\nclr = 255')"
answer_message Return
[[ -n $(tilvern_windows 577x377) ]] || fail "the main window closed after No"
expect_tiles "$(tile_rows F)" "$(tile_rows .)"
cmp -s "$program_dir/tilvstup.txt" <(printf 'kept.bin\r\n') ||
  fail "after No the setup file holds '$(od -c "$program_dir/tilvstup.txt" | head -n 3)'"

# No is the default button: one Enter goes back to the drawing too.
close_main_window
expect_message "$question"
answer_message Return
[[ -n $(tilvern_windows 577x377) ]] || fail "the main window closed after Enter"
expect_tiles "$(tile_rows F)" "$(tile_rows .)"

close_main_window
expect_message "$question"
answer_message alt+y
expect_editor_ends
[[ ! -e "$program_dir/kept.bin" && ! -e "$program_dir/screen.bin" ]] || fail "the screen was saved"
echo "PASS: No kept the window and wrote the setup file; the next closes asked again; Enter went back; Yes ended"
