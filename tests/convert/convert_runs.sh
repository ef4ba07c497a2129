#!/usr/bin/env bash
# tilvern-convert as a whole process: its exit statuses and its lines on
# standard error and output, standard input and output both ways, devices,
# a FIFO and a closed pipe as the output, a folder at once, a failed write
# that leaves the old output whole, a new output's mode, art drawn whole or
# cut to the screen, lettering against figlet, and SAUCE details against
# ansilove -s.
# Usage: convert_runs.sh <tilvern-convert> <the project's version>
set -euo pipefail
convert=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# run <arguments...>: runs the converter, keeping its exit status in status
# and its output in out and err.
run() {
  status=0
  "$convert" "$@" >out 2>err || status=$?
}
expect_status() {
  [[ $status -eq $1 ]] || fail "$2: exit status $status, not $1 (stderr: $(cat err))"
}
expect_error_line() {
  [[ $(cat err) == "$2" ]] || fail "$1: standard error holds '$(cat err)', not '$2'"
  [[ ! -s out ]] || fail "$1: standard output holds '$(cat out)'"
}
expect_usage_error() {
  expect_status 2 "$1"
  [[ $(head -n 1 err) == "$2" ]] || fail "$1: the first line is '$(head -n 1 err)', not '$2'"
  [[ $(sed -n 2p err) == "Try 'tilvern-convert --help' for more information." && $(wc -l <err) -eq 2 ]] ||
    fail "$1: the hint does not follow the line alone: $(cat err)"
  [[ ! -s out ]] || fail "$1: standard output holds '$(cat out)'"
}

# A screen of every attribute, without the codes ANSI art cannot hold.
python3 -c '
import sys
cells = bytearray()
for i in range(80 * 23):
    code = (i * 7 + i // 80) % 256
    cells += bytes([code if code not in (9, 10, 13, 26, 27) else 120, i % 256])
sys.stdout.buffer.write(cells)' >screen.scr

for help in --help -h; do
  run "$help"
  expect_status 0 "$help"
  [[ $(head -n 1 out) == "Usage: tilvern-convert [OPTIONS] INPUT OUTPUT" && ! -s err ]] ||
    fail "$help printed '$(cat out)' and '$(cat err)'"
done
for version_option in --version -V; do
  run "$version_option"
  expect_status 0 "$version_option"
  [[ $(cat out) == "tilvern-convert $version" && ! -s err ]] || fail "$version_option printed '$(cat out)'"
done

run
expect_usage_error "no arguments" "tilvern-convert: missing INPUT and OUTPUT"
run screen.scr
expect_usage_error "no output" "tilvern-convert: missing OUTPUT"
run --bogus screen.scr out.png
expect_usage_error "an unknown option" "tilvern-convert: unknown option '--bogus'"
run screen.scr out.png --scale
expect_usage_error "an option without its value" "tilvern-convert: option '--scale' needs a value"
run - out.png <screen.scr
expect_usage_error "standard input unnamed" "tilvern-convert: standard input's format must be named by --from"
run screen.scr -
expect_usage_error "standard output unnamed" "tilvern-convert: standard output's format must be named by --to"
run screen.scr out.jpg
expect_usage_error "an unknown extension" \
  "tilvern-convert: unknown output extension '.jpg'; name the output's format with --to"
run --to png screen.scr a.scr b.scr
expect_usage_error "a folder without its option" "tilvern-convert: one INPUT and one OUTPUT only, not also 'b.scr'"
run --output-folder . screen.scr
expect_usage_error "a folder without a format" \
  "tilvern-convert: --output-folder needs the output's format named by --to"
[[ ! -e out.png && ! -e out.jpg ]] || fail "a usage error wrote the output"
"$convert" --to png screen.scr out.jpg || fail "a format named by --to for any name"

# Standard input and output, both ways and in one pipe.
"$convert" --from screen --to ansi - - <screen.scr >art.ans || fail "screen to ANSI through the pipes"
"$convert" --from=ansi --to=screen - - <art.ans >back.scr || fail "ANSI to screen through the pipes"
cmp -s screen.scr back.scr || fail "the screen came back otherwise through ANSI"
"$convert" --to ansi screen.scr - | "$convert" --from ansi - piped.xb
"$convert" piped.xb --to=screen - | cmp -s screen.scr - || fail "the screen came back otherwise through a pipe and XBin"
"$convert" --from screen - piped.png <screen.scr
"$convert" screen.scr named.png
cmp -s piped.png named.png || fail "the PNG of standard input differs from the file's"

run missing.scr out.png
expect_status 1 "a missing input"
expect_error_line "a missing input" "tilvern-convert: cannot read missing.scr: No such file or directory"
run screen.scr none/out.png
expect_status 1 "an output in a missing folder"
expect_error_line "an output in a missing folder" \
  "tilvern-convert: cannot write none/out.png: No such file or directory"
run screen.scr /dev/full
expect_status 1 "/dev/full as the output"
expect_error_line "/dev/full as the output" "tilvern-convert: cannot write /dev/full: No space left on device"

# Devices, a FIFO, /dev/stdout and >(...) get the bytes as they are.
"$convert" --to ansi screen.scr art.ans
"$convert" screen.scr /dev/null || fail "/dev/null as the output"
"$convert" --to ansi screen.scr /dev/stdout | cmp -s art.ans - || fail "/dev/stdout as the output"
{
  printf 'before'
  "$convert" --to ansi screen.scr /dev/stdout
  printf 'after'
} >grouped
[[ $(head -c 6 grouped) == before && $(tail -c 5 grouped) == after && $(wc -c <grouped) -eq $(($(wc -c <art.ans) + 11)) ]] ||
  fail "/dev/stdout to a file was not written where it stood"
"$convert" --to ansi screen.scr >(cat >substituted.ans) || fail ">(...) as the output"
wait $! # the substitution's cat
cmp -s art.ans substituted.ans || fail "the bytes through >(...) differ"
mkfifo fifo.ans
cat fifo.ans >from-fifo.ans &
# Should the converter fail, a writer of our own lets cat end.
"$convert" screen.scr fifo.ans || { : >fifo.ans; fail "a FIFO as the output"; }
wait $!
cmp -s art.ans from-fifo.ans || fail "the bytes through the FIFO differ"
[[ -p fifo.ans ]] || fail "the FIFO was replaced"

# A reader that closed its end ends the converter by SIGPIPE, as it ends cat.
python3 - "$convert" <<'PYTHON' || fail "a closed pipe did not end the converter by SIGPIPE"
import os, signal, subprocess, sys
reading, writing = os.pipe()
os.close(reading)
run = subprocess.run([sys.argv[1], "--to", "png", "screen.scr", "-"], stdout=writing, stderr=subprocess.PIPE)
sys.exit(0 if run.returncode == -signal.SIGPIPE and not run.stderr else 1)
PYTHON
status=0
"$convert" --to png screen.scr - >/dev/full 2>err || status=$?
expect_status 1 "standard output on /dev/full"
[[ $(cat err) == "tilvern-convert: cannot write standard output: No space left on device" ]] ||
  fail "standard output on /dev/full: '$(cat err)'"

# A write that fails part of the way, as on a full disk (no file may grow
# past 1 KiB): the old output stays whole, and nothing is left beside it.
head -c 5000 /dev/zero | tr '\0' o >old.png
cp old.png old.png.kept
before=$(ls -A)
status=0
(
  trap '' XFSZ
  ulimit -f 1
  exec "$convert" screen.scr old.png
) >out 2>err || status=$?
expect_status 1 "a write past the file size limit"
expect_error_line "a write past the file size limit" "tilvern-convert: cannot write old.png: File too large"
cmp -s old.png old.png.kept || fail "a failed write changed the old output"
[[ $(ls -A) == "$before" ]] || fail "a failed write left $(ls -A)"

# A new file gets 0666 less the umask; an old one keeps its mode.
(umask 027 && "$convert" screen.scr fresh.png)
[[ $(stat -c %a fresh.png) == 640 ]] || fail "a new output has mode $(stat -c %a fresh.png)"
chmod 604 fresh.png
"$convert" screen.scr fresh.png
[[ $(stat -c %a fresh.png) == 604 ]] || fail "a replaced output has mode $(stat -c %a fresh.png)"

# The codes ANSI art cannot hold: written as blanks, with a warning.
printf 'A\007\t\007\033\007' >controls.scr
run controls.scr controls.ans
expect_status 0 "codes ANSI art cannot hold"
[[ $(cat err) == "tilvern-convert: warning: 2 cells hold a code ANSI art cannot hold (9, 10, 13, 26 or 27), written as 32" ]] ||
  fail "the warning was '$(cat err)'"
# A folder at once: the good inputs written, the bad one named, exit 1.
mkdir screens pictures
for i in 1 2 3; do cp screen.scr "screens/end-$i.scr"; done
cp art.ans screens/logo.ans
printf 'XBIN\032\0\0\0\0\020\0' >screens/broken.xb
run --to png --output-folder pictures screens/end-1.scr screens/broken.xb screens/end-2.scr \
  screens/logo.ans screens/end-3.scr
expect_status 1 "a folder with one bad input"
expect_error_line "a folder with one bad input" \
  "tilvern-convert: cannot read screens/broken.xb: The XBin's size is impossible."
[[ $(cd pictures && printf '%s ' *) == "end-1.png end-2.png end-3.png logo.png " ]] ||
  fail "the folder holds $(cd pictures && printf '%s ' .* *)"
for picture in pictures/*.png; do cmp -s named.png "$picture" || fail "$picture differs from one converted alone"; done
run --to png --output-folder nowhere screens/end-1.scr
expect_status 1 "a missing output folder"
expect_error_line "a missing output folder" "tilvern-convert: cannot write to nowhere: No such file or directory"

# Art taller than the screen: a PNG of it whole, streamed through a pipe
# too; a screen file of its window, with the line that says so; a window
# past its cells refused.
python3 -c '
import sys
sys.stdout.buffer.write(b"".join(b"\x1b[1;3%dmrow %d\r\n" % (row % 8, row) for row in range(59)))' >tall.ans
png_height() { python3 -c 'import struct, sys; print(struct.unpack(">II", open(sys.argv[1], "rb").read()[16:24]))' "$1"; }
run tall.ans tall.png
expect_status 0 "tall art as a PNG"
[[ ! -s err && $(png_height tall.png) == "(640, 944)" ]] || fail "tall art's PNG is $(png_height tall.png): $(cat err)"
"$convert" --to png tall.ans - | cmp -s tall.png - || fail "tall art's PNG through a pipe differs"
run --from-row 0 tall.ans window.png
[[ $(png_height window.png) == "(640, 368)" ]] || fail "a window's PNG is $(png_height window.png)"
run tall.ans tall.scr
expect_status 0 "tall art to a screen file"
[[ $(cat err) == "tilvern-convert: tall.ans: art of 80 x 59 cells cut to the screen's 80 x 23, from column 0, row 0" ]] ||
  fail "the cut was told as '$(cat err)'"
run --from-row 59 tall.ans tall.scr
expect_status 1 "a window past the art"
expect_error_line "a window past the art" \
  "tilvern-convert: tall.ans: art of 80 x 59 cells has none in the screen's window from column 0, row 59"

# Lettering: what figlet prints, colour aside, and a TheDraw-free font
# that is built in.
if [[ -r /usr/share/figlet/standard.flf ]] && command -v figlet >/dev/null; then
  "$convert" --font /usr/share/figlet/standard.flf --text 'THE END' --to utf8 - |
    sed 's/\x1b\[[0-9;]*m//g; s/ *$//' >lettered.txt
  figlet -f standard -w 1000 'THE END' | sed 's/ *$//' >figlet.txt
  cmp -s lettered.txt figlet.txt || fail "the lettering differs from figlet's: $(diff lettered.txt figlet.txt)"
fi
run --font pc --text 'Hi' hi.png
[[ $(png_height hi.png) == "(128, 128)" ]] || fail "the built-in font's lettering is $(png_height hi.png)"
run --font no-such.flf --text 'Hi' hi.ans
expect_status 1 "a missing font"
expect_error_line "a missing font" "tilvern-convert: cannot read no-such.flf: No such file or directory"

# The SAUCE record's details, as ansilove reads them.
"$convert" --title 'The End' --author 'Zoë' --group 'Ænd' screen.scr details.ans
if command -v ansilove >/dev/null; then
  ansilove -s details.ans >sauce.txt
  for field in 'Title: The End' $'Author: Zo\x89' $'Group: \x92nd'; do
    LC_ALL=C grep -qx "$field *" sauce.txt || fail "ansilove -s read no '$field' in $(cat sauce.txt)"
  done
fi
run --title "$(printf 'x%.0s' {1..36})" screen.scr details.ans
expect_usage_error "a title too long" "tilvern-convert: option '--title' takes at most 35 characters, not 36"
run --author '€' screen.scr details.ans
expect_usage_error "a character code page 437 lacks" \
  "tilvern-convert: option '--author' holds '€' (U+20AC), which code page 437 lacks"

echo "PASS: tilvern-convert's exit statuses, messages, pipes, devices, folders, failed writes, whole art, lettering and details"
