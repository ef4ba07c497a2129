#!/usr/bin/env bash
# Starts the built editor on a real X server: on a first run the setup-file
# message comes up before the main window; once it is answered, the window
# titled "Tilvern" appears at its size.
# Usage: window_appears.sh <path to tilvern>
# shellcheck source=xvfb_session.sh
source "$(dirname "$0")/xvfb_session.sh"

start_editor "$1"

message=$(wait_for_window Tilvern) || fail "no window titled Tilvern appeared"
[[ $(window_size "$message") != 577x377 ]] || fail "the main window came before the message"
xdotool windowfocus --sync "$message" key --clearmodifiers Return

for _ in $(seq 100); do
  main=$(xdotool search --onlyvisible --name '^Tilvern$' 2>/dev/null | head -n 1 || true)
  [[ -n "$main" && $(window_size "$main") == 577x377 ]] && break
  sleep 0.1
done
[[ $(window_size "$main") == 577x377 ]] || fail "the main window did not appear at 577x377"
kill -0 "$editor_pid" || fail "the editor is not running"
echo "PASS: the message, then the main window titled Tilvern"
