#!/usr/bin/env bash
# The Debian package as Debian's archive would judge it: lintian, pedantic
# and with its notes, reports no error, no warning and no note but those its
# overrides let pass, each with its reason (packaging/tilvern.lintian-overrides). The program is hardened as Debian's own are, which the binary
# and its build show whatever lintian sees: built with the stack protector
# and _FORTIFY_SOURCE, position-independent, with full RELRO and BIND_NOW.
# Usage: lintian_clean.sh <the package> <the build tree it was made in>
set -euo pipefail
package=$1
tree=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[[ -f $package ]] || fail "no package $package"
command -v lintian >/dev/null || fail "lintian is missing (scripts/install-packages)"

# As root lintian says that it would rather not be; that is no finding. It
# leaves a file of its own in TMPDIR, which goes with this test's folder.
status=0
TMPDIR=$work lintian --pedantic --display-info --tag-display-limit 0 "$package" >"$work/lintian" 2>"$work/lintian.err" ||
  status=$?
findings=$(grep -E '^[EWI]: ' "$work/lintian" || true)
[[ -z $findings ]] || fail "$(printf 'lintian reports\n%s' "$findings")"
((status == 0)) || fail "lintian ended with $status: $(cat "$work/lintian" "$work/lintian.err")"

dpkg-deb --extract "$package" "$work/root"
program="$work/root/usr/bin/tilvern"
readelf --file-header --program-headers --dynamic --dyn-syms --wide "$program" >"$work/elf" ||
  fail "readelf cannot read the program"
grep -Eq '^ *Type: +DYN ' "$work/elf" || fail "the program is not position-independent"
grep -Eq '^ *GNU_RELRO ' "$work/elf" || fail "the program has no RELRO segment"
grep -Eq '\(FLAGS\) +BIND_NOW|\(FLAGS_1\) +Flags: .*\bNOW\b' "$work/elf" ||
  fail "the program is not linked with BIND_NOW"
grep -Eq ' UND __stack_chk_fail\b' "$work/elf" || fail "the program has no stack protector"

# Each compile of the package's build had the checked functions and the
# stack protector asked for.
python3 - "$tree/compile_commands.json" <<'PYTHON' || fail "the package's build lacks the above"
import json
import sys

wanted = ["-D_FORTIFY_SOURCE=2", "-fstack-protector-strong"]
commands = json.load(open(sys.argv[1]))
lacking = [
    (entry["file"], flag)
    for entry in commands
    for flag in wanted
    if flag not in (entry.get("command") or " ".join(entry.get("arguments", []))).split()
]
for file, flag in lacking:
    print(f"{file} was compiled without {flag}", file=sys.stderr)
sys.exit(1 if lacking or not commands else 0)
PYTHON
echo "PASS: lintian finds nothing against the package, and its program is hardened as Debian's are"
