#!/usr/bin/env bash
# Two editors draw at once and one is killed: the next start offers only the
# killed one's screen, never the running one's.
# Usage: recovery_two_editors.sh <path to tilvern>
# shellcheck source=xvfb_session.sh
source "$(dirname "$0")/xvfb_session.sh"

export XDG_STATE_HOME="$e2e_work/state"
printf 'screen.bin\r\n' >"$program_dir/tilvstup.txt"
start_desktop

# Starts another editor from the copy start_editor made, which is running.
start_another_editor() {
  (cd "$program_dir" && exec ./tilvern) >>"$e2e_work/editor.log" 2>&1 &
  e2e_pids+=($!)
  editor_pid=$!
}

# The main window of the editor started last, which is not one of those in $1.
wait_for_another_main_window() {
  main=""
  for _ in $(seq 200); do
    main=$(tilvern_windows 577x377 | grep -vxF -e "${1:-none}" | head -n 1 || true)
    [[ -n "$main" ]] && return 0
    sleep 0.1
  done
  fail "the main window did not appear"
}

# The first editor: "B" in light yellow on red.
start_editor "$1"
killed_pid=$editor_pid
wait_for_another_main_window
killed_main=$main
draw_with_tool 0 chr_box=66 clr_box=78
expect_tiles "$(tile_rows 4)" "$(tile_rows E)"

# The second: "B" in light grey on blue.
start_another_editor
running_pid=$editor_pid
wait_for_another_main_window "$killed_main"
running_main=$main
draw_with_tool 0 chr_box=66 clr_box=23
expect_tiles "$(tile_rows 1)" "$(tile_rows 7)"

sleep 3
kill -9 "$killed_pid"
wait "$killed_pid" 2>/dev/null || true

start_another_editor
wait_for_message
[[ $message_text == "The screen was not saved when Tilvern last ended"* ]] ||
  fail "the start asked '$message_text'"
answer_message alt+y
wait_for_another_main_window "$running_main"
expect_tiles "$(tile_rows 4)" "$(tile_rows E)"
expect_no_message
kill -0 "$running_pid" || fail "the second editor ended"
echo "PASS: only the killed editor's screen was offered"
