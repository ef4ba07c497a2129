#!/usr/bin/env bash
# An editor killed with unsaved work leaves a recovery file, which the next
# start offers. Yes gives back the screen and the file box, unsaved, so the
# close asks; No leaves the start-up screen. Either way, and after a normal
# close, the start after that asks nothing.
# Usage: recovery.sh <path to tilvern>
# shellcheck source=xvfb_session.sh
source "$(dirname "$0")/xvfb_session.sh"

export XDG_STATE_HOME="$e2e_work/state"
recovery_folder="$XDG_STATE_HOME/org.tilvern.Tilvern"
question="$(printf "Save changes?\nSelect 'Yes' if you want to quit, or 'No' to go back and do saving or something.")"
restore_pattern='^The screen was not saved when Tilvern last ended \(at [0-2][0-9]:[0-5][0-9] on [0-9]{4}-[01][0-9]-[0-3][0-9]\)\. Restore it\?$'
printf 'screen.bin\r\n' >"$program_dir/tilvstup.txt"
start_desktop

# Draws "B" in light yellow on red over the whole screen, with drawn.bin in
# the file box, waits for the recovery file and kills the editor.
draw_and_kill() {
  start_editor "$1"
  wait_for_main_window
  type_into file_box drawn.bin
  draw_with_tool 0 chr_box=66 clr_box=78
  expect_tiles "$(tile_rows 4)" "$(tile_rows E)"
  sleep 3
  compgen -G "$recovery_folder/*.recovery" >/dev/null || fail "no recovery file after 3 s"
  kill -9 "$editor_pid"
  wait "$editor_pid" 2>/dev/null || true
}

expect_start_up_screen() {
  expect_tiles "$(tile_rows 2)" "$(tile_rows A)"
}

# Starts the editor and closes it, as nothing was asked and nothing changed.
start_asks_nothing() {
  start_editor "$1"
  wait_for_main_window
  expect_no_message
  expect_start_up_screen
  close_main_window
  expect_no_message
  expect_editor_ends
}

# The offer comes before the main window shows.
draw_and_kill "$1"
start_editor "$1"
wait_for_message
[[ $message_title == Tilvern && $message_text =~ $restore_pattern ]] ||
  fail "the start asked '$message_text'"
[[ $message_buttons == "Yes|No" ]] || fail "the offer has the buttons '$message_buttons'"
answer_message alt+y
wait_for_main_window
expect_tiles "$(tile_rows 4)" "$(tile_rows E)"
[[ $(box_text file_box) == drawn.bin ]] || fail "the file box holds '$(box_text file_box)'"
close_main_window
expect_message "$question"
answer_message alt+y
expect_editor_ends
start_asks_nothing "$1"
echo "PASS: Yes gave back the screen, the file box and the close question"

draw_and_kill "$1"
start_editor "$1"
wait_for_message
[[ $message_text =~ $restore_pattern ]] || fail "the start asked '$message_text'"
answer_message alt+n
wait_for_main_window
expect_start_up_screen
close_main_window
expect_no_message
expect_editor_ends
start_asks_nothing "$1"
echo "PASS: No left the start-up screen, and the next start asked nothing"

# A normal close with unsaved work, answered Yes, leaves nothing to offer.
start_editor "$1"
wait_for_main_window
draw_with_tool 0 chr_box=66 clr_box=78
sleep 3
close_main_window
expect_message "$question"
answer_message alt+y
expect_editor_ends
start_asks_nothing "$1"
[[ -z $(find "$recovery_folder" -type f) ]] || fail "left in the state folder: $(ls -A "$recovery_folder")"
echo "PASS: after a normal close the next start asked nothing"
