#!/usr/bin/env bash
# A warning stops the build where CI builds (CI=true, as .ci/run sets it),
# and only warns in a user's build: builds the warning probe, a source with
# one warning, in the build tree under test.
# Usage: warnings_stop_ci.sh <cmake> <build tree>
#          <1 where its CMAKE_COMPILE_WARNING_AS_ERROR is on, else 0> <the probe's object files>
set -euo pipefail
cmake=$1
tree=$2
as_errors=$3
shift 3

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if [[ ${CI:-} == true && $as_errors != 1 ]]; then
  fail "CI builds this tree without CMAKE_COMPILE_WARNING_AS_ERROR"
fi

# Where the probe was built before, it would be up to date and compile, and
# warn, no more.
rm -f -- "$@"
status=0
output=$("$cmake" --build "$tree" --target tilvern_warning_probe 2>&1) || status=$?
[[ $output == *"warning_probe.cpp"*"unused"* ]] || fail "the probe's warning was not reported: $output"
if [[ $as_errors == 1 ]]; then
  ((status != 0)) || fail "the probe built in spite of its warning: $output"
  echo "PASS: the warning stopped the build"
else
  ((status == 0)) || fail "the probe did not build: $output"
  echo "PASS: the warning was reported and the build went on"
fi
