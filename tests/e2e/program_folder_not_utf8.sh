#!/usr/bin/env bash
# The program in a folder whose name is not valid UTF-8 (Latin-1 "café"):
# the program finds its folder by the name's own bytes, so the first run's
# close writes the setup file into it, holding those bytes and a separator,
# and the next run reads it without a message and writes it back unchanged.
# Usage: program_folder_not_utf8.sh <path to tilvern>
# shellcheck source=xvfb_session.sh
source "$(dirname "$0")/xvfb_session.sh"

program_dir="$e2e_work/caf"$'\xe9'
mkdir "$program_dir"
folder=$(cd "$program_dir" && pwd -P)
expect_setup_file_of_the_folder() {
  cmp -s "$program_dir/tilvstup.txt" <(printf '%s\r\n' "$folder/") ||
    fail "after the $1 run the setup file holds '$(od -c "$program_dir/tilvstup.txt" 2>&1 | head -n 3)'"
}

start_desktop
start_editor "$1"
expect_message "Couldn't get the setup file loaded!"
answer_message Return
wait_for_main_window
close_main_window
expect_editor_ends
expect_setup_file_of_the_folder first

start_editor "$1"
wait_for_main_window
expect_no_message
close_main_window
expect_editor_ends
expect_setup_file_of_the_folder second
echo "PASS: a program folder named in Latin-1 holds its setup file, byte for byte"
