#!/usr/bin/env bash
# Each configure preset (CMakePresets.json) sets up the build its script
# relies on, and every one of them makes a compiler warning an error where
# CI=true, as CI's builds need, and leaves it a warning elsewhere, as a
# developer's. Configures each preset in a tree of its own, with CI=true and
# then without it.
# Usage: presets.sh <cmake> <source folder>
set -euo pipefail
cmake=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL ($preset): $*" >&2
  exit 1
}

# What each script's build needs of its preset: cache entries as name=value.
declare -A wanted=(
  [release]="CMAKE_BUILD_TYPE=Release TILVERN_BUILD_TESTS=OFF TILVERN_BUILD_BENCH=OFF"
  [debug]="CMAKE_BUILD_TYPE=Debug TILVERN_BUILD_TESTS=ON TILVERN_BUILD_FUZZERS=ON TILVERN_BUILD_BENCH=ON"
  [asan]="CMAKE_BUILD_TYPE=Debug TILVERN_SANITIZE=ON TILVERN_BUILD_TESTS=ON TILVERN_BUILD_FUZZERS=ON"
  [fuzz]="TILVERN_LIBFUZZER=ON TILVERN_BUILD_FUZZERS=ON TILVERN_BUILD_TESTS=OFF"
  [bench]="CMAKE_BUILD_TYPE=Release TILVERN_BUILD_BENCH=ON TILVERN_BUILD_TESTS=OFF"
  [package]="CMAKE_BUILD_TYPE=Release TILVERN_DEBIAN_BUILD_FLAGS=ON TILVERN_BUILD_TESTS=OFF TILVERN_BUILD_BENCH=OFF"
)

# The value of a cache entry of the preset's tree.
cached() {
  sed -n "s/^$1:[A-Z]*=//p" "$work/$preset/CMakeCache.txt"
}

# Configures the preset's tree, with CI set to $1 (empty: not set).
configure() {
  local ci=$1 output
  if ! output=$(env -u CI ${ci:+CI="$ci"} "$cmake" -S "$source" --preset "$preset" \
    -B "$work/$preset" 2>&1); then
    fail "the configure with CI='$ci' failed: $output"
  fi
}

presets=$(cd "$source" && "$cmake" --list-presets=configure | sed -n 's/^ *"\([^"]*\)".*/\1/p')
[[ $(sort <<<"$presets") == "$(printf '%s\n' "${!wanted[@]}" | sort)" ]] ||
  preset=all fail "the configure presets are $(tr '\n' ' ' <<<"$presets")not those this test knows"

for preset in $presets; do
  configure true
  value=$(cached CMAKE_COMPILE_WARNING_AS_ERROR)
  [[ ${value,,} =~ ^(1|on|yes|true|y)$ ]] ||
    fail "with CI=true, CMAKE_COMPILE_WARNING_AS_ERROR is '$value'"
  for entry in ${wanted[$preset]}; do
    [[ $(cached "${entry%%=*}") == "${entry#*=}" ]] ||
      fail "${entry%%=*} is '$(cached "${entry%%=*}")', not '${entry#*=}'"
  done

  configure ""
  value=$(cached CMAKE_COMPILE_WARNING_AS_ERROR)
  [[ ${value,,} =~ ^(|0|off|no|false|n)$ ]] ||
    fail "without CI, CMAKE_COMPILE_WARNING_AS_ERROR is '$value'"
done
echo "PASS: each preset configures its script's build, with warnings as errors in CI's alone"
