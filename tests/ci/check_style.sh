#!/usr/bin/env bash
# scripts/check-style passes a tidy work tree and fails, naming the file, on
# a tracked C++ file that clang-format would change and on a tracked shell
# script with a shellcheck finding, wherever it stands; it leaves untracked
# files alone.
# Usage: check_style.sh <source folder>
# The fixtures are written as they stand, $1 and all:
# shellcheck disable=SC2016
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree="$work/tree"

fail() {
  echo "FAIL ($case): $*" >&2
  exit 1
}

# Runs the check on the tree; leaves its output in $output and its exit
# status in $status.
check() {
  status=0
  output=$("$source/scripts/check-style" "$tree" 2>&1) || status=$?
}

expect_passed() {
  check
  ((status == 0)) || fail "the check failed: $output"
}

# Fails unless the check fails and names each of $@.
expect_failed_naming() {
  check
  ((status == 1)) || fail "the check ended with $status: $output"
  local name
  for name in "$@"; do
    [[ $output == *"$name"* ]] || fail "the output does not name $name: $output"
  done
}

# A tree that passes: formatted C++, clean scripts, and a text file that is
# neither.
mkdir -p "$tree"/{document,scripts,tests/e2e,bench,.ci}
cp "$source/.clang-format" "$source/.shellcheckrc" "$tree/"
git -C "$tree" init -q
printf '#pragma once\n\nint twice(int value);\n' >"$tree/document/twice.h"
printf '#include "document/twice.h"\n\nint twice(int value) { return 2 * value; }\n' \
  >"$tree/document/twice.cpp"
printf '#!/usr/bin/env bash\nset -euo pipefail\necho "$1"\n' >"$tree/scripts/tidy"
printf '# shellcheck shell=bash\nsay() { echo "$1"; }\n' >"$tree/tests/e2e/tidy.sh"
printf 'a list, no script: $1\n[tests]\n' >"$tree/scripts/packages"
git -C "$tree" add -A

case="tidy tree"
expect_passed

case="untracked mess"
printf 'int  f( ){return 0;}\n' >"$tree/document/untracked.cpp"
printf '#!/bin/sh\necho $1\n' >"$tree/scripts/untracked"
expect_passed

case="misformatted C++"
printf 'int twice(int value){\nreturn 2*value;}\n' >"$tree/document/twice.cpp"
printf '#pragma once\nint  twice( int value );\n' >"$tree/document/twice.h"
expect_failed_naming document/twice.cpp document/twice.h
git -C "$tree" checkout -q -- document

for script in scripts/untidy tests/e2e/untidy.sh bench/startup .ci/run; do
  case="shellcheck finding in $script"
  printf '#!/usr/bin/env bash\ncd $1\n' >"$tree/$script"
  git -C "$tree" add -- "$script"
  expect_failed_naming "$script" SC2086
  git -C "$tree" rm -qf -- "$script"
done

case="tidy again"
expect_passed
echo "PASS: the style check fails on each kind of finding and passes a tidy tree"
