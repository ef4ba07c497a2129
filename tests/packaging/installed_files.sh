#!/usr/bin/env bash
# `cmake --install` into a prefix of the user's choosing lays Tilvern out by
# the GNU install directories, with its copyright file and changelog where a
# Debian package keeps them; its manual page reads without a warning and
# tells the keys, the whole-screen window, pointing, the charts, art in and
# out, recovery, the setup file and the settings file; and its menu entry
# and metainfo hold
# what a desktop's menu and a software centre need, which their validators
# do not ask for:
# the menu entry's categories and a command without file arguments; the
# metainfo's summary, description, screenshot, licence and content rating.
# Usage: installed_files.sh <cmake> <build tree>
set -euo pipefail
cmake=$1
tree=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
id=org.tilvern.Tilvern

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cmake" --install "$tree" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"

icons=share/icons/hicolor
expected=(bin/tilvern share/man/man1/tilvern.1.gz bin/tilvern-convert share/man/man1/tilvern-convert.1.gz
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml" "$icons/scalable/apps/$id.svg" share/doc/tilvern/copyright
  share/doc/tilvern/changelog.Debian.gz share/lintian/overrides/tilvern)
for size in 16 24 32 48 64 128 256; do
  expected+=("$icons/${size}x$size/apps/$id.png")
done
installed=$(cd "$prefix" && find . -type f -printf '%P\n' | sort)
[[ $installed == "$(printf '%s\n' "${expected[@]}" | sort)" ]] ||
  fail "$(printf 'cmake --install installed\n%s\nwhere these were due\n' "$installed")$(printf '\n%s' "${expected[@]}")"
[[ -x $prefix/bin/tilvern ]] || fail "bin/tilvern may not be run"
[[ -x $prefix/bin/tilvern-convert ]] || fail "bin/tilvern-convert may not be run"

# The manual page as man shows it, found by its section under the prefix.
page=$(MANWIDTH=80 MANPATH="$prefix/share/man" man --warnings 1 tilvern 2>"$work/man.err") ||
  fail "man cannot show tilvern(1): $(cat "$work/man.err")"
[[ ! -s $work/man.err ]] || fail "man warns of tilvern(1): $(cat "$work/man.err")"
# The page names the user's folder by its tilde, as a user types it.
# shellcheck disable=SC2088
for told in "tilvern - editor for the text-mode ending screens" "takes no command line" \
  Ctrl+Z Ctrl+Y Ctrl+Shift+Z Escape tilvstup.txt "~/.config/$id/tilvstup.txt" XDG_CONFIG_HOME \
  "THE WHOLE SCREEN" Pointing Charts "ART IN AND OUT" "Tilvern - art details" RECOVERY \
  "~/.config/$id/tilvern.conf" "~/.local/state/$id/" XDG_STATE_HOME; do
  [[ $page == *"$told"* ]] || fail "tilvern(1) does not tell '$told': $page"
done

# The converter's page, likewise, with its examples.
page=$(MANWIDTH=80 MANPATH="$prefix/share/man" man --warnings 1 tilvern-convert 2>"$work/man.err") ||
  fail "man cannot show tilvern-convert(1): $(cat "$work/man.err")"
[[ ! -s $work/man.err ]] || fail "man warns of tilvern-convert(1): $(cat "$work/man.err")"
for told in "tilvern-convert [OPTIONS] INPUT OUTPUT" --from-column --nine-dot "EXIT STATUS" \
  'for screen in screens/*.scr; do' "tilvern-convert --from-row 10 logo.ans ending.scr"; do
  [[ $page == *"$told"* ]] || fail "tilvern-convert(1) does not tell '$told': $page"
done

# The menu entry's keys, one "key=value" a line, as the menu reads them.
entry=$(sed -n '/^\[Desktop Entry\]$/,/^\[/{/^[A-Za-z0-9-]*=/p}' "$prefix/share/applications/$id.desktop")
entry_key() {
  sed -n "s/^$1=//p" <<<"$entry"
}
[[ $(entry_key Type) == Application ]] || fail "the menu entry's Type is '$(entry_key Type)'"
[[ $(entry_key Name) == Tilvern ]] || fail "the menu entry's Name is '$(entry_key Name)'"
[[ -n $(entry_key Comment) ]] || fail "the menu entry has no Comment"
[[ $(entry_key Categories) == "Graphics;2DGraphics;" ]] ||
  fail "the menu entry's Categories are '$(entry_key Categories)'"
# The program takes no files, so the command has no field codes (%f, %U, ...).
[[ $(entry_key Exec) == tilvern ]] || fail "the menu entry's Exec is '$(entry_key Exec)'"
[[ $(entry_key Icon) == "$id" ]] || fail "the menu entry's Icon is '$(entry_key Icon)'"

python3 - "$prefix/share/metainfo/$id.metainfo.xml" "$id" <<'PYTHON' || fail "the metainfo lacks the above"
import sys
import xml.etree.ElementTree as ElementTree

component = ElementTree.parse(sys.argv[1]).getroot()
app_id = sys.argv[2]


def text(path):
    found = component.find(path)
    return "" if found is None else "".join(found.itertext()).strip()


wanted = {
    "component type": (component.get("type"), "desktop-application"),
    "id": (text("id"), app_id),
    "name": (text("name"), "Tilvern"),
    "launchable": (text("launchable[@type='desktop-id']"), app_id + ".desktop"),
    "binary": (text("provides/binary"), "tilvern"),
}
missing = [f"{what} is '{shown}', not '{due}'" for what, (shown, due) in wanted.items() if shown != due]
for what, path in [
    ("summary", "summary"),
    ("description", "description"),
    ("screenshot", "screenshots/screenshot/image"),
    ("screenshot's caption", "screenshots/screenshot/caption"),
    ("project licence", "project_license"),
    ("metadata licence", "metadata_license"),
]:
    if not text(path):
        missing.append(f"no {what}")
rating = component.find("content_rating")
if rating is None or not (rating.get("type") or "").startswith("oars-"):
    missing.append("no OARS content rating")
for line in missing:
    print(line, file=sys.stderr)
sys.exit(1 if missing else 0)
PYTHON
echo "PASS: cmake --install laid out the program, its menu entry, icons and metainfo, each holding what the desktop needs"
