#!/usr/bin/env bash
# A screen reader hears the preview's character and colours, and is told of
# every change the pickers make to them: a character got by its code, a
# colour value split into both bars, a colour bar moved by its arrow.
# Usage: preview_heard.sh <path to tilvern>
source "$(dirname "$0")/xvfb_session.sh"

printf 'screen.bin\r\n' >"$program_dir/tilvstup.txt"
start_desktop
start_editor "$1"
wait_for_main_window

heard="$e2e_work/heard"

# Fails unless the preview says $1 as its name and $2 as its description.
expect_preview_says() {
  local says
  says=$("$e2e_python" "$e2e_here/preview_reader.py" now) || fail "the preview cannot be read"
  [[ $says == "$1"$'\n'"$2" ]] || fail "the preview says '$says' where '$1' and '$2' were due"
}

# Waits until the changes announced since the last call are those given.
expect_announced() {
  local due
  due=$(printf '%s\n' "$@")
  wait_until sh -c "[ \"\$(sed -n '$((announced + 1)),\$p' '$heard')\" = '$due' ]" ||
    fail "announced: '$(sed -n "$((announced + 1)),\$p" "$heard")' where '$due' was due"
  announced=$((announced + $#))
}

get_character() {
  type_into character_box "$1"
  click_control dec_to_chr
}

expect_preview_says "Preview: K" "light blue on blue"

"$e2e_python" "$e2e_here/preview_reader.py" listen >"$heard" 2>&1 &
e2e_pids+=($!)
wait_until grep -qx ready "$heard" || fail "the listener did not start: $(cat "$heard")"
announced=1

# The editor learns of a new listener in its own time and announces nothing
# until it has: "A" and "B" are got in turn until the first change is heard.
letters=(A B)
for ((try = 0; try < 40; try++)); do
  get_character $((65 + try % 2))
  sleep 0.5
  (($(wc -l <"$heard") > 1)) && break
done
expect_announced name
expect_preview_says "Preview: ${letters[try % 2]}" "light blue on blue"

get_character 38
expect_announced name
expect_preview_says "Preview: &" "light blue on blue"

get_character 32
expect_announced name
expect_preview_says "Preview: code 32" "light blue on blue"

# 78 is background 4 and foreground 14: each bar tells its own change.
type_into colour_box 78
click_control dec_to_clr
expect_announced description description
expect_preview_says "Preview: code 32" "light yellow on red"

click_control "f_scroll right"
expect_announced description
expect_preview_says "Preview: code 32" "bright white on red"

echo "PASS: the preview's character and colours are heard, and each change is told"
