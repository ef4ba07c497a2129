#!/usr/bin/env bash
# A floor cannot include a floor it does not link: builds a probe that
# includes one header of the other floor, compiled as the floor's own
# sources are (its include path and its links), and wants the build to fail
# because the header is not found. Then builds the same probe as a floor
# that links the other one, which must succeed: the header is there and
# the probe is sound, so the refusal is the view's.
# Usage: include_refused.sh <cmake> <build tree> <header> <probe target> <control target>
#          <the control's object files>
set -euo pipefail
cmake=$1
tree=$2
header=$3
probe=$4
control=$5
shift 5

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

status=0
output=$("$cmake" --build "$tree" --target "$probe" 2>&1) || status=$?
((status != 0)) || fail "$probe built: the floor sees $header"
# GCC's words, or Clang's.
[[ $output == *"$header: No such file or directory"* || $output == *"'$header' file not found"* ]] ||
  fail "$probe failed, but not for want of $header: $output"

# Where the control was built before, it would be up to date and compile no
# more.
rm -f -- "$@"
output=$("$cmake" --build "$tree" --target "$control" 2>&1) ||
  fail "$control, which links the floor of $header, did not build: $output"
echo "PASS: $probe cannot include $header, and $control can"
