#!/usr/bin/env bash
# Blocks through the X clipboard: a block selected in the whole-screen
# window and copied with Ctrl+C is read back as text by xclip, as any other
# program reads it; text that xclip puts there is pasted with Ctrl+V as code
# page 437 codes in clr_box's attribute, and the saved screen holds them.
# Usage: block_clipboard.sh <path to tilvern>
# shellcheck source=xvfb_session.sh
source "$(dirname "$0")/xvfb_session.sh"

printf 'screen.bin\r\n' >"$program_dir/tilvstup.txt"
start_desktop
start_editor "$1"
wait_for_main_window

# "AB" at (3, 1), and ╔ painted at (2, 1) with a click in Paint mode, in
# bright white on blue (31).
draw_with_tool 5 clr_box=31 x1_box=3 y1_box=1 txt_box=AB
click_control "tool_button(0)"
type_into chr_box 201
type_into clr_box 31
open_whole_screen
# The mode's radio buttons, in their row under the grid.
read -r -a cell < <(view_cell_place 2 1 middle)
click_in_view 102 519
click_in_view "${cell[0]}" "${cell[1]}"
expect_no_message

# Select mode: a drag over the three cells, then Ctrl+C.
click_in_view 168 519
read -r -a last < <(view_cell_place 4 1 middle)
xdotool mousemove --window "$view" "${cell[0]}" "${cell[1]}" mousedown 1 \
  mousemove --window "$view" "${last[0]}" "${last[1]}" sleep 0.2 mouseup 1
xdotool key --clearmodifiers ctrl+c
copied=""
for _ in $(seq 50); do
  copied=$(xclip -o -selection clipboard 2>/dev/null || true)
  [[ -n $copied ]] && break
  sleep 0.1
done
[[ $copied == "╔AB" ]] || fail "the clipboard holds '$copied' as text"
xclip -o -selection clipboard -t TARGETS | grep -qx 'application/x-tilvern-cells' ||
  fail "the clipboard does not hold the cells: $(xclip -o -selection clipboard -t TARGETS | xargs)"

# Another program's text, on the clipboard while xclip serves it: ╚═╝ over
# "€x", where code page 437 has no euro sign.
printf '\xe2\x95\x9a\xe2\x95\x90\xe2\x95\x9d\n\xe2\x82\xacx\n' | xclip -selection clipboard -i -quiet &
e2e_pids+=($!)
clipboard_taken() { [[ $(xclip -o -selection clipboard) != "╔AB" ]]; }
wait_until clipboard_taken || fail "xclip did not take the clipboard"
read -r -a target < <(view_cell_place 10 5 middle)
click_in_view "${target[0]}" "${target[1]}"
xdotool key --clearmodifiers ctrl+v
status=$("$e2e_python" "$e2e_here/label_reader.py" "x 10, y 5:") || fail "no status line was heard"
[[ $status == *"pasted 3 x 2 cells; 1 character that code page 437 lacks became ?" ]] ||
  fail "the status line says '$status'"
expect_no_message

click_control save_button
expect_message "Stuff saved!"
answer_message Return
# The cells of the saved screen as "code attribute" pairs.
saved_cell() {
  od -An -tu1 -j $((2 * (80 * $2 + $1))) -N 2 "$program_dir/screen.bin" | xargs
}
for expected in "2 1:201 31" "3 1:65 31" "4 1:66 31" "10 5:200 31" "11 5:205 31" "12 5:188 31" \
  "10 6:63 31" "11 6:120 31" "12 6:32 31" "13 5:111 42"; do
  read -r x y <<<"${expected%%:*}"
  [[ $(saved_cell "$x" "$y") == "${expected#*:}" ]] ||
    fail "the cell ($x, $y) holds '$(saved_cell "$x" "$y")' where '${expected#*:}' was due"
done
echo "PASS: a block went out to the X clipboard as text, and text came in from it"
