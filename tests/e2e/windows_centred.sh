#!/usr/bin/env bash
# Under a window manager the main window, the credits window and the
# whole-screen window open in the middle of the screen, the frame with its
# title bar measured, not only the client area inside it.
# Usage: windows_centred.sh <path to tilvern>
# shellcheck source=xvfb_session.sh
source "$(dirname "$0")/xvfb_session.sh"

start_desktop
printf 'screen.bin\r\n' >"$program_dir/tilvstup.txt"
start_editor "$1"
wait_for_main_window
expect_centred "$main" "main window"

click_control credits_button
for _ in $(seq 200); do
  credits=$(tilvern_windows 329x113 | head -n 1)
  [[ -n "$credits" ]] && break
  sleep 0.1
done
[[ -n "$credits" ]] || fail "the credits window did not appear"
expect_centred "$credits" "credits window"
xdotool windowactivate --sync "$credits" key --clearmodifiers Return
expect_editor_running

open_whole_screen
expect_centred "$view" "whole-screen window"
echo "PASS: the main window, the credits window and the whole-screen window open centred, frames included"
