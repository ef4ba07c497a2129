#!/usr/bin/env bash
# Installs the Debian package with dpkg into a scratch root that knows this
# machine's installed packages, so that dpkg checks its dependencies as it
# would for /, while the machine itself is left alone. The program must land
# on the PATH and its menu entry and icons where the menu looks for them; the
# installed program must start on a real X server with its window, of the
# class the menu entry names, run by a user who may not write to its folder,
# and keep its setup file in that user's configuration folder; and removing the package must leave nothing
# behind.
# Usage: package_installs.sh <folder holding the package> <its file name>
source "$(dirname "$0")/xvfb_session.sh"

package="$1/$2"
[[ -f $package ]] || fail "no package $package"
[[ $2 == "tilvern_"*"-"*"_$(dpkg --print-architecture).deb" ]] ||
  fail "the package is named $2, not tilvern_<version>-<revision>_<architecture>.deb"
id=org.tilvern.Tilvern

# The libraries the program links to, found by dpkg-shlibdeps, and what it
# loads only at run time: Qt's platform plugins and its fonts.
depends=$(dpkg-deb --field "$package" Depends)
for needed in libc6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-liberation2 fonts-dejavu-core libpng16-16; do
  grep -Eq "(^|, )$needed( \(|,|$)" <<<"$depends" ||
    fail "the package does not depend on $needed: $depends"
done

scratch="$e2e_work/root"
admin="$scratch/var/lib/dpkg"
mkdir -p "$admin/info" "$admin/updates"
cp /var/lib/dpkg/status "$admin/"
# The file lists let dpkg see clashes with files of installed packages. One
# may come or go while another install runs meanwhile; a list missing only
# costs a warning.
cp /var/lib/dpkg/info/*.list "$admin/info/" 2>/dev/null || true
# dpkg looks on the PATH for the programs it runs itself (ldconfig,
# start-stop-daemon), which a normal user's PATH leaves out with /usr/sbin.
in_scratch() {
  PATH="$PATH:/usr/local/sbin:/usr/sbin:/sbin" dpkg --root="$scratch" --force-not-root --log="$e2e_work/dpkg.log" "$@" >>"$e2e_work/dpkg.out" 2>&1 ||
    fail "dpkg $*: $(cat "$e2e_work/dpkg.out")"
}
package_status() {
  dpkg-query --root="$scratch" --show --showformat='${Status}' tilvern 2>/dev/null || true
}

in_scratch --install "$package"
[[ $(package_status) == "install ok installed" ]] || fail "the package is '$(package_status)'"

# Exactly these files, where the menu and the icon theme look for them.
icons=usr/share/icons/hicolor
sizes=(16 24 32 48 64 128 256)
expected=(usr/bin/tilvern usr/share/man/man1/tilvern.1.gz usr/bin/tilvern-convert
  usr/share/man/man1/tilvern-convert.1.gz "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml" "$icons/scalable/apps/$id.svg" usr/share/doc/tilvern/copyright
  usr/share/doc/tilvern/changelog.Debian.gz usr/share/lintian/overrides/tilvern)
for size in "${sizes[@]}"; do
  expected+=("$icons/${size}x$size/apps/$id.png")
done
installed=$(dpkg-query --root="$scratch" --listfiles tilvern | while read -r path; do
  [[ -d "$scratch$path" ]] || echo "${path#/}"
done | sort)
[[ $installed == "$(printf '%s\n' "${expected[@]}" | sort)" ]] ||
  fail "$(printf 'the package installed\n%s\nwhere these were due\n' "$installed")$(printf '\n%s' "${expected[@]}")"

# On Debian's PATH, as the menu entry starts it.
program=$(PATH="$scratch/usr/local/bin:$scratch/usr/bin:$scratch/bin" command -v tilvern) ||
  fail "tilvern is not on the PATH"
[[ $program == "$scratch/usr/bin/tilvern" ]] || fail "tilvern on the PATH is $program"
entry="$scratch/usr/share/applications/$id.desktop"
# The converter runs from where the package put it, with the libraries
# the package depends on.
converter=$(PATH="$scratch/usr/local/bin:$scratch/usr/bin:$scratch/bin" command -v tilvern-convert) ||
  fail "tilvern-convert is not on the PATH"
[[ $converter == "$scratch/usr/bin/tilvern-convert" ]] || fail "tilvern-convert on the PATH is $converter"
converter_version=$("$converter" --version) || fail "tilvern-convert --version failed"
[[ $converter_version == "tilvern-convert $(dpkg-deb --field "$package" Version | sed 's/-[^-]*$//')" ]] ||
  fail "tilvern-convert --version says '$converter_version'"
[[ $(sed -n 's/^Exec=//p' "$entry") == tilvern ]] || fail "the menu entry does not start tilvern"
[[ $(sed -n 's/^Icon=//p' "$entry") == "$id" ]] || fail "the menu entry does not show the icon $id"
for size in "${sizes[@]}"; do
  file --brief "$scratch/$icons/${size}x$size/apps/$id.png" | grep -q "^PNG image data, $size x $size," ||
    fail "the ${size}x$size icon is not a $size x $size PNG"
done
file --brief "$scratch/$icons/scalable/apps/$id.svg" | grep -q "SVG" || fail "the scalable icon is no SVG"

# The installed program runs as a user who may not write to its folder, as
# /usr/bin is not: as nobody where the test runs as root, and with the
# folder's write permission taken away otherwise. Its setup file then lives
# in that user's configuration folder.
user_home="$e2e_work/user"
user_runtime="$e2e_work/user-runtime"
mkdir -p "$user_home"
mkdir -m 700 "$user_runtime"
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  chmod 755 "$e2e_work" # so that nobody reaches the program
  chown nobody "$user_home" "$user_runtime"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
  chmod a-w "$scratch/usr/bin"
fi
start_installed() {
  (cd "$e2e_work" && exec "${as_user[@]}" env HOME="$user_home" \
    XDG_RUNTIME_DIR="$user_runtime" "$program") >>"$e2e_work/editor.log" 2>&1 &
  e2e_pids+=($!)
  editor_pid=$!
}
start_window_manager

# Its first run asks about the setup file first, then the main window
# appears; its close writes the setup file.
start_installed
message=$(wait_for_window Tilvern) ||
  fail "no window titled Tilvern appeared; the program said: $(cat "$e2e_work/editor.log")"
[[ $(window_size "$message") != 577x377 ]] || fail "the main window came before the message"
xdotool windowfocus --sync "$message" key --clearmodifiers Return
wait_for_main_window
expect_editor_running
# A desktop knows the window for the menu entry's program, for its icon and
# its place in the task bar, by the window's class.
class=$(xprop -id "$main" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
[[ -n $class && $class == "$(sed -n 's/^StartupWMClass=//p' "$entry")" ]] ||
  fail "the main window's class '$class' is not the menu entry's StartupWMClass"
close_main_window
expect_editor_ends
setup="$user_home/.config/$id/tilvstup.txt"
[[ -f $setup ]] || fail "no setup file in the user's configuration folder: $(find "$user_home")"
printf '%s/usr/bin/\r\n' "$scratch" | cmp -s - "$setup" ||
  fail "the setup file holds '$(cat -A "$setup")', not the program's folder"
[[ ! -e $scratch/usr/bin/tilvstup.txt ]] || fail "a setup file beside the installed program"

# The next run reads it there: the main window comes without the message.
start_installed
window=$(wait_for_window Tilvern) || fail "no window titled Tilvern appeared the second time"
[[ $(window_size "$window") == 577x377 ]] || fail "a message came on the second start"
kill "$editor_pid"
wait "$editor_pid" 2>/dev/null || true

chmod u+w "$scratch/usr/bin"
in_scratch --remove tilvern
status=$(package_status)
[[ -z $status || $status == *not-installed ]] || fail "after removal the package is '$status'"
left=$(find "$scratch" -mindepth 1 -path "$admin" -prune -o -print | grep -vxF -e "$scratch/var" -e "$scratch/var/lib" || true)
[[ -z $left ]] || fail "$(printf 'removing the package left\n%s' "$left")"
echo "PASS: the package installed on the PATH and the menu's folders, started with its setup file in the user's configuration folder, and went without a trace"
