#!/usr/bin/env bash
# The parts beside the editor (tests, fuzz targets, benchmarks) are built
# where what they need is found and left out, saying why, where it is not:
# a plain configure on a machine with only the editor's packages succeeds
# and builds the editor alone. Asked for, a part whose needs are missing stops
# the configure and names them. The missing packages are hidden from CMake's
# find_package.
# Usage: optional_parts.sh <cmake> <source folder> <generator> <C++ compiler>
set -euo pipefail
cmake=$1
source=$2
generator=$3
compiler=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

without_benchmark=(-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
without_qt_test=(-DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON)
editor_only=("${without_benchmark[@]}" "${without_qt_test[@]}" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)

fail() {
  echo "FAIL ($case): $*" >&2
  exit 1
}

# Configures a build tree of the case's own with the given arguments; leaves
# the output in $output and the exit status in $status.
configure() {
  status=0
  output=$("$cmake" -S "$source" -B "$work/$case" -G "$generator" \
    -DCMAKE_CXX_COMPILER="$compiler" "$@" 2>&1) || status=$?
}

expect_configured() {
  ((status == 0)) || fail "the configure failed: $output"
}

expect_refused() {
  ((status != 0)) || fail "the configure succeeded: $output"
}

# Fails unless the configure output holds the text $1 (CMake may wrap an
# error's lines, so blanks and line breaks count alike).
expect_said() {
  local flat
  flat=$(tr -s ' \n' '  ' <<<"$output")
  [[ $flat == *"$1"* ]] || fail "nothing said '$1' in: $output"
}

# Fails unless the targets $@ are all there ("+name") or all absent
# ("-name") in the configured tree.
expect_targets() {
  local targets wanted name
  targets=$("$cmake" --build "$work/$case" --target help | sed 's/^[. ]*//; s/:.*//')
  for wanted in "$@"; do
    name=${wanted:1}
    if [[ $wanted == +* ]]; then
      grep -qx -- "$name" <<<"$targets" || fail "no target $name"
    else
      grep -qx -- "$name" <<<"$targets" && fail "a target $name"
    fi
  done
  return 0
}

case="only the editor's packages"
configure "${editor_only[@]}"
expect_configured
expect_said "Tilvern: tests: not built, for want of GoogleTest (libgtest-dev), Qt Test (qt6-base-dev)"
expect_said "Tilvern: fuzz targets: not built"
expect_said "Tilvern: benchmarks: not built, for want of Google Benchmark (libbenchmark-dev)"
expect_targets +tilvern -tilvern_bench -tilvern_floor -editor_state_test -main_form_test \
  -fuzz_text_tool

case="everything found"
configure
expect_configured
expect_said "Tilvern: tests: built"
expect_said "Tilvern: fuzz targets: built"
expect_said "Tilvern: benchmarks: built"
expect_targets +tilvern +tilvern_bench +editor_state_test +main_form_test +fuzz_text_tool

case="no Qt Test"
configure "${without_qt_test[@]}"
expect_configured
expect_said "Tilvern: tests: not built, for want of Qt Test (qt6-base-dev)"
expect_said "Tilvern: benchmarks: built"
expect_targets -main_form_test -editor_state_test +tilvern_bench

case="switched off"
configure -DTILVERN_BUILD_TESTS=OFF -DTILVERN_BUILD_BENCH=OFF
expect_configured
expect_said "Tilvern: tests: not built (TILVERN_BUILD_TESTS=OFF)"
expect_said "Tilvern: benchmarks: not built (TILVERN_BUILD_BENCH=OFF)"
expect_targets +tilvern -tilvern_bench -editor_state_test -fuzz_text_tool

case="benchmarks asked for without Google Benchmark"
configure "${without_benchmark[@]}" -DTILVERN_BUILD_BENCH=ON
expect_refused
expect_said "Tilvern: benchmarks were asked for (TILVERN_BUILD_BENCH=ON), but these were not found: Google Benchmark (libbenchmark-dev)."

case="tests asked for with only the editor's packages"
configure "${editor_only[@]}" -DTILVERN_BUILD_TESTS=ON
expect_refused
expect_said "Tilvern: tests were asked for (TILVERN_BUILD_TESTS=ON), but these were not found: GoogleTest (libgtest-dev), Qt Test (qt6-base-dev)."

echo "PASS: each part is built where it can be, and said so"
