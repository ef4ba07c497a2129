# shellcheck shell=bash
# Sourced by the end-to-end tests: starts an X server of the test's own on a
# free display, exports DISPLAY, and stops it (and anything the test started)
# when the test exits. Also gives a temporary program folder in $program_dir.

set -euo pipefail

e2e_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
e2e_work=$(mktemp -d)
e2e_pids=()
# Debian's own Python, which has the accessibility library's bindings. The
# readers import each other, and Python would leave their compiled forms in
# the source tree.
e2e_python=/usr/bin/python3
export PYTHONDONTWRITEBYTECODE=1

# Stops what the test started, the last started first, so that the editor
# goes before the desktop it runs on.
e2e_cleanup() {
  local i
  for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
    kill "${e2e_pids[i]}" 2>/dev/null || true
  done
  for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
    wait "${e2e_pids[i]}" 2>/dev/null || true
  done
  # A test may have taken a folder's write permission away.
  chmod -R u+w "$e2e_work" 2>/dev/null || true
  rm -rf "$e2e_work"
}
trap e2e_cleanup EXIT

# Everything the test's programs write for themselves stays in its folder:
# their settings, caches and logs go under HOME, where the caller's own
# folders for them, named in XDG_*_HOME, would otherwise take them.
export HOME="$e2e_work/home"
export XDG_RUNTIME_DIR="$e2e_work/runtime"
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
# Nor does the caller's desktop session reach it: its bus, its session
# manager, and the name of its desktop, by which the toolkit would take up
# that desktop's settings.
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER XDG_CURRENT_DESKTOP DESKTOP_SESSION \
  KDE_FULL_SESSION KDE_SESSION_VERSION GNOME_DESKTOP_SESSION_ID
# The editor runs on this test's X server, as a user's desktop starts it,
# whatever the caller's environment chose: no other platform (offscreen,
# Wayland), and none of the toolkit's scaling, style or theme settings, which
# would move the controls away from where the tests click.
unset WAYLAND_DISPLAY "${!QT_@}"
export QT_QPA_PLATFORM=xcb

# Xvfb writes the display number it chose to the descriptor it is given. The
# screen is 1024 x 768 unless the test sets e2e_screen_size before sourcing.
# -noreset: without it the server resets whenever its last client leaves,
# and refuses the clients that come in meanwhile.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 "${e2e_screen_size:-1024x768}x24" -nolisten tcp -noreset >"$e2e_work/xvfb.log" 2>&1 &
e2e_pids+=($!)
read -r -t 20 -u "$display_fd" display_number
export DISPLAY=":$display_number"
exec {display_fd}>&-

program_dir="$e2e_work/program"
mkdir -p "$program_dir"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs the command until it succeeds, for at most 20 seconds.
wait_until() {
  for _ in $(seq 200); do
    if "$@" >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# The id of the first visible window titled exactly $1 within 20 seconds.
wait_for_window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    if [[ -n "$id" ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

window_size() {
  xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'
}

# The ids of the visible windows titled "Tilvern" of the given size, or of
# any other size with "not" before it.
tilvern_windows() {
  local id size
  for id in $(xdotool search --onlyvisible --name '^Tilvern$' 2>/dev/null || true); do
    size=$(window_size "$id" 2>/dev/null || true)
    if [[ $1 == not ]]; then
      [[ -n "$size" && $size != "$2" ]] && echo "$id"
    else
      [[ $size == "$1" ]] && echo "$id"
    fi
  done
  return 0
}

# Starts the editor from a copy in the program folder, so that its setup file
# is written there.
start_editor() {
  cp "$1" "$program_dir/tilvern"
  (cd "$program_dir" && exec ./tilvern) >>"$e2e_work/editor.log" 2>&1 &
  e2e_pids+=($!)
  editor_pid=$!
}

# What a user's desktop has besides the X server: a window manager and the
# accessibility bus. The window manager is Openbox with Debian's stock
# settings: it gives new windows the focus, and Alt+F4 closes a window the
# way its close button does, by asking the program (WM_DELETE_WINDOW). The
# accessibility bus is where a screen reader reads the message boxes, and so
# does message_reader.py. Call it before start_editor.
start_desktop() {
  dbus-daemon --session --fork --print-address=3 --print-pid=4 \
    3>"$e2e_work/bus.address" 4>"$e2e_work/bus.pid" </dev/null >"$e2e_work/bus.log" 2>&1
  e2e_pids+=("$(cat "$e2e_work/bus.pid")")
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$e2e_work/bus.address")
  export DBUS_SESSION_BUS_ADDRESS
  # --a11y=1 is the switch a screen reader turns on: programs started after
  # it make their windows readable.
  /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 </dev/null \
    >"$e2e_work/accessibility.log" 2>&1 &
  e2e_pids+=($!)
  start_window_manager
  wait_until sh -c 'xprop -root AT_SPI_BUS | grep -q unix:' ||
    fail "the accessibility bus did not start: $(cat "$e2e_work/accessibility.log")"
}

# The window manager alone, Openbox as start_desktop starts it. Openbox
# claims the screen (_NET_SUPPORTING_WM_CHECK) before it loads its theme and
# answers anything; the list of the windows it manages comes last, just
# before it starts answering. A window opened before that asks for the size
# of its frame while Openbox is still busy, and on a loaded machine the
# editor's short wait for the answer runs out.
# It runs without its iconify animation: on a loaded machine a click that
# comes while a minimised window still shrinks on the screen is lost.
start_window_manager() {
  sed 's|<animateIconify>yes</animateIconify>|<animateIconify>no</animateIconify>|' \
    /etc/xdg/openbox/rc.xml >"$e2e_work/openbox.xml"
  openbox --config-file "$e2e_work/openbox.xml" </dev/null >"$e2e_work/openbox.log" 2>&1 &
  e2e_pids+=($!)
  wait_until sh -c 'xprop -root _NET_CLIENT_LIST | grep -q "(WINDOW)"' ||
    fail "the window manager did not start: $(cat "$e2e_work/openbox.log")"
}

# Waits for the main window (577 x 377 and titled "Tilvern") and keeps its id
# in $main.
wait_for_main_window() {
  main=""
  for _ in $(seq 200); do
    main=$(tilvern_windows 577x377 | head -n 1)
    [[ -n "$main" ]] && return 0
    sleep 0.1
  done
  fail "the main window did not appear"
}

# Waits for a message box of the editor and reads it: $message_title,
# $message_buttons ("OK", or "Yes|No") and $message_text (its lines joined
# by LF, as the box shows them).
wait_for_message() {
  local read
  read=$("$e2e_python" "$e2e_here/message_reader.py" wait) || fail "no message box appeared"
  message_title=$(sed -n 1p <<<"$read")
  # shellcheck disable=SC2034 # for the tests that source this file
  message_buttons=$(sed -n 2p <<<"$read")
  message_text=$(sed -n '3,$p' <<<"$read")
}

# Fails unless the open message box is titled "Tilvern" and reads $1.
expect_message() {
  wait_for_message
  [[ $message_title == Tilvern ]] || fail "a message box titled '$message_title'"
  [[ $message_text == "$1" ]] || fail "the message '$message_text' where '$1' was due"
}

# Answers the open message box with key presses ("Return" for OK) and waits
# until it has gone. The box is readable on the accessibility bus as soon as
# the editor shows it, a moment before the window manager has mapped its
# window.
answer_message() {
  local box=""
  for _ in $(seq 200); do
    box=$(tilvern_windows not 577x377 | head -n 1)
    [[ -n "$box" ]] && break
    sleep 0.1
  done
  [[ -n "$box" ]] || fail "no message box to answer"
  xdotool windowactivate --sync "$box" key --clearmodifiers "$@"
  "$e2e_python" "$e2e_here/message_reader.py" gone >/dev/null || fail "the message box stayed open"
}

# Fails if a message box is open or opens within a short while.
expect_no_message() {
  if "$e2e_python" "$e2e_here/message_reader.py" wait 0.5 >/dev/null 2>&1; then
    fail "an unexpected message box"
  fi
}

# A left click at the place (x, y) of the main window's client area.
click_at() {
  activate_main_window
  # click waits --delay after its last click too; 100 ms unless told.
  xdotool mousemove --window "$main" "$1" "$2" click --delay 1 1
}

activate_main_window() {
  [[ $(xdotool getactivewindow 2>/dev/null) == "$main" ]] || xdotool windowactivate --sync "$main"
}

# The middle of a control of the main window, by its name, as "x y" in the
# client area; tiles by index as "place(k)", and the scroll bars' arrows as
# "h_scroll left", "h_scroll right", "v_scroll up" and "v_scroll down".
control_place() {
  local index
  case "$*" in
  file_box) echo 200 17 ;;
  load_button) echo 48 44 ;;
  save_button) echo 136 44 ;;
  whole_screen_button) echo 400 44 ;;
  credits_button) echo 532 20 ;;
  "tool_button("[0-5]")") index=${1:12:1} && echo $((44 + 80 * index)) 84 ;;
  chr_box) echo 48 137 ;;
  x1_box) echo 104 137 ;;
  y1_box) echo 160 137 ;;
  clr_box) echo 48 161 ;;
  x2_box) echo 104 161 ;;
  y2_box) echo 160 161 ;;
  txt_box) echo 104 185 ;;
  do_button) echo 92 220 ;;
  dec_to_chr) echo 72 264 ;;
  character_box) echo 112 265 ;;
  dec_to_clr) echo 72 288 ;;
  colour_box) echo 112 289 ;;
  "f_scroll right") echo 80 344 ;;
  "place("*")")
    index=${1:6:-1}
    echo $((192 + 24 * (index % 15) + 12)) $((128 + 32 * (index / 15) + 16))
    ;;
  "h_scroll left") echo 200 360 ;;
  "h_scroll right") echo 545 360 ;;
  "v_scroll up") echo 560 136 ;;
  "v_scroll down") echo 560 345 ;;
  undo_button) echo 224 44 ;;
  redo_button) echo 312 44 ;;
  *) fail "no control named '$*'" ;;
  esac
}

# A left click on a control of the main window (see control_place).
click_control() {
  local place
  place=$(control_place "$@")
  # shellcheck disable=SC2086 # "x y" is two arguments
  click_at $place
}

# Clicks into a box of the main window, selects all its text and types the
# new text ($2) over it.
type_into() {
  click_control "$1"
  xdotool key --clearmodifiers ctrl+a
  if [[ -n "$2" ]]; then
    xdotool type --delay 5 -- "$2"
  else
    xdotool key BackSpace
  fi
}

# Presses tool button $1, types the box values given as name=value and
# presses Do.
draw_with_tool() {
  local setting
  click_control "tool_button($1)"
  shift
  for setting in "$@"; do
    type_into "${setting%%=*}" "${setting#*=}"
  done
  click_control do_button
}

# The text of a box of the main window, copied the way a user copies it:
# select all, Ctrl+C.
box_text() {
  click_control "$1"
  xdotool key --clearmodifiers ctrl+a ctrl+c
  local text
  for _ in $(seq 50); do
    if text=$(xclip -o -selection clipboard 2>/dev/null); then
      printf '%s' "$text"
      return 0
    fi
    sleep 0.1
  done
  fail "nothing came to the clipboard"
}

# Fails, with the editor's exit status, if it has ended.
expect_editor_running() {
  kill -0 "$editor_pid" 2>/dev/null && return 0
  local status=0
  wait "$editor_pid" || status=$?
  fail "the editor has ended, with status $status; its output: $(cat "$e2e_work/editor.log")"
}

# The tiles' colours as tile_colours.py prints them, from a screenshot of the
# main window.
tile_colours() {
  expect_editor_running
  # import would wait for a window to be picked by hand if $main were gone.
  timeout 10 import -window "$main" -depth 8 "rgb:$e2e_work/shot.rgb" </dev/null ||
    fail "no screenshot of the main window"
  "$e2e_python" "$e2e_here/tile_colours.py" shown "$e2e_work/shot.rgb"
}

# The colour of the pixel (x, y) of the main window, as "red green blue".
pixel_at() {
  timeout 10 import -window "$main" -crop "1x1+$1+$2" -depth 8 rgb:- </dev/null | od -An -tu1
}

pixel_is_not() {
  [[ $(pixel_at "$1" "$2") != "$3" ]]
}

# Waits until the tiles show the expected colours ($1: backgrounds, $2: text
# colours, 7 lines of 15 digits each as tile_colours.py prints them); fails
# with both pictures when they do not within a few seconds.
expect_tiles() {
  local expected shown
  expected=$(printf '%s\n\n%s' "$1" "$2")
  for _ in $(seq 50); do
    shown=$(tile_colours)
    [[ $shown == "$expected" ]] && return 0
    sleep 0.1
  done
  fail "$(printf 'the tiles show\n%s\nwhere this was due\n%s' "$shown" "$expected")"
}

# Waits until the tiles show the screen file $1 at the origin ($2, $3).
expect_tiles_of() {
  local expected
  expected=$("$e2e_python" "$e2e_here/tile_colours.py" expected "$1" "$2" "$3")
  expect_tiles "$(sed -n 1,7p <<<"$expected")" "$(sed -n 9,15p <<<"$expected")"
}

# The cell report, as the box shows it, of the cell (x, y) of the screen file.
cell_report_of() {
  local bytes
  read -r -a bytes < <(od -An -tu1 -j $((2 * (80 * $3 + $2))) -N 2 "$1")
  printf 'x = %d\ny = %d\nchr = %d\nclr = %d' "$2" "$3" "${bytes[0]:-0}" "${bytes[1]:-0}"
}

# 15 columns by 7 rows of the same digit, as expect_tiles wants them.
tile_rows() {
  local line
  line=$(printf "%15s" "" | tr ' ' "$1")
  for _ in 1 2 3 4 5 6 7; do
    echo "$line"
  done
}

# Closes the main window as the user does (Alt+F4 to the window manager).
close_main_window() {
  activate_main_window
  xdotool key --clearmodifiers alt+F4
}

# Waits for the editor to end; fails unless it ended by itself with status 0.
expect_editor_ends() {
  wait_until sh -c "! kill -0 $editor_pid" || fail "the editor is still running"
  local status=0
  wait "$editor_pid" || status=$?
  ((status == 0)) || fail "the editor ended with status $status: $(tail -n 40 "$e2e_work/editor.log")"
}

# Opens the whole-screen window with its button and keeps its id in $view.
open_whole_screen() {
  click_control whole_screen_button
  view=$(wait_for_window "Tilvern - whole screen") || fail "the whole-screen window did not appear"
}

# The place of the whole-screen grid's cell (x, y) in the window, as "x y":
# its top-left pixel, or with "middle" after it its middle.
view_cell_place() {
  local x=$((8 + 8 * $1)) y=$((8 + 16 * $2))
  [[ ${3:-} == middle ]] && x=$((x + 4)) y=$((y + 8))
  echo "$x" "$y"
}

# The colour of the top-left pixel of the grid's cell (x, y), as
# "red green blue". The window comes to the front first: on a small screen
# the main window covers part of it.
view_cell_colour() {
  local place
  read -r -a place < <(view_cell_place "$1" "$2")
  activate_view
  timeout 10 import -window "$view" -crop "1x1+${place[0]}+${place[1]}" -depth 8 rgb:- </dev/null |
    od -An -tu1 | xargs
}

# Waits until the grid's cell (x, y) shows the colour $3 ("red green blue").
expect_view_cell() {
  local shown
  for _ in $(seq 50); do
    shown=$(view_cell_colour "$1" "$2")
    [[ $shown == "$3" ]] && return 0
    sleep 0.1
  done
  fail "the whole screen's cell ($1, $2) shows '$shown' where '$3' was due"
}

activate_view() {
  [[ $(xdotool getactivewindow 2>/dev/null) == "$view" ]] || xdotool windowactivate --sync "$view"
}

# A left click at the place (x, y) of the whole-screen window.
click_in_view() {
  activate_view
  xdotool mousemove --window "$view" "$1" "$2" click --delay 1 1
}

# The geometry of the frame the window manager put around window $1, title
# bar and border included, as "x y width height": that of its ancestor
# which is a child of the root window (the window itself when unframed).
frame_geometry() {
  local window=$1 tree parent root info
  while :; do
    tree=$(xwininfo -tree -id "$window") || return 1
    parent=$(sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$tree")
    root=$(sed -n 's/^ *Root window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$tree")
    [[ $parent == "$root" ]] && break
    window=$parent
  done
  info=$(xwininfo -id "$window") || return 1
  awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
       /Width:/ { w = $NF } /Height:/ { h = $NF } /Border width:/ { b = $NF }
       END { print x, y, w + 2 * b, h + 2 * b }' <<<"$info"
}

# The desktop's work area (_NET_WORKAREA of the first desktop) as
# "x y width height".
work_area() {
  xprop -root _NET_WORKAREA | sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3 \4/p'
}

# Succeeds when the frame of window $1 stands in the middle of the work area,
# to within 2 pixels each way.
frame_is_centred() {
  local fx fy fw fh ax ay aw ah
  read -r fx fy fw fh < <(frame_geometry "$1") || return 1
  read -r ax ay aw ah < <(work_area) || return 1
  # Twice the distance of the centres, which are whole or half pixels.
  local dx=$((2 * fx + fw - 2 * ax - aw)) dy=$((2 * fy + fh - 2 * ay - ah))
  ((dx >= -4 && dx <= 4 && dy >= -4 && dy <= 4))
}

# Waits for the frame of window $1 (named $2 in the failure) to stand in the
# middle of the work area; fails with both geometries otherwise.
expect_centred() {
  wait_until frame_is_centred "$1" ||
    fail "the $2's frame is at $(frame_geometry "$1" || true) (x y width height) in the work area $(work_area)"
}
