#!/usr/bin/env bash
# scripts/package builds as CI's other builds do: where CI=true a compiler
# warning stops it, and elsewhere, in a user's build, it stays a warning.
# Reads the switch from the package's build tree, as CMake reads a switch.
# Usage: package_build_warnings.sh <the package's build tree>
set -euo pipefail
cache="$1/CMakeCache.txt"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
[[ -f $cache ]] || fail "no build tree at $1"
value=$(sed -n 's/^CMAKE_COMPILE_WARNING_AS_ERROR:[A-Z]*=//p' "$cache")
shopt -s nocasematch
case $value in
  1 | on | yes | true | y) as_errors=true ;;
  "" | 0 | off | no | false | n) as_errors=false ;;
  *) fail "the package is built with CMAKE_COMPILE_WARNING_AS_ERROR='$value', neither on nor off" ;;
esac
expected=false
[[ ${CI:-} == true ]] && expected=true
[[ $as_errors == "$expected" ]] ||
  fail "the package is built with CMAKE_COMPILE_WARNING_AS_ERROR='$value' (CI='${CI:-}')"
echo "PASS: the package is built with CMAKE_COMPILE_WARNING_AS_ERROR='$value' (CI='${CI:-}')"
