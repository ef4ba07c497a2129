#!/usr/bin/env bash
# A first run, with no setup file: the setup-file message comes before the
# main window, file_box then holds the program's folder and a separator, and
# a close that has nothing to save asks nothing and writes that text into the
# setup file. The next run shows no message and the same text.
# Usage: first_run.sh <path to tilvern>
# shellcheck source=xvfb_session.sh
source "$(dirname "$0")/xvfb_session.sh"

start_desktop
start_editor "$1"
folder=$(cd "$program_dir" && pwd -P)

expect_message "Couldn't get the setup file loaded!"
[[ $message_buttons == OK ]] || fail "the setup-file message has the buttons '$message_buttons'"
[[ -z $(tilvern_windows 577x377) ]] || fail "the main window is shown while the message is open"
answer_message Return

wait_for_main_window
[[ $(box_text file_box) == "$folder/" ]] || fail "file_box reads '$(box_text file_box)', not '$folder/'"

close_main_window
expect_editor_ends
cmp -s "$program_dir/tilvstup.txt" <(printf '%s\r\n' "$folder/") ||
  fail "the setup file holds '$(od -c "$program_dir/tilvstup.txt" | head -n 3)'"

# The second run finds the setup file: the main window comes up unanswered.
start_editor "$1"
wait_for_main_window
expect_no_message
[[ $(box_text file_box) == "$folder/" ]] || fail "the second run's file_box reads '$(box_text file_box)'"
close_main_window
expect_editor_ends
echo "PASS: the setup-file message before the main window; the path kept for the next run"
