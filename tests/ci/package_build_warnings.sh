#!/usr/bin/env bash
# scripts/package builds as CI's other builds do: where CI=true a compiler
# warning stops it, and elsewhere, in a user's build, it stays a warning.
# Reads the switch from the package's build tree.
# Usage: package_build_warnings.sh <the package's build tree>
set -euo pipefail
cache="$1/CMakeCache.txt"
[[ -f $cache ]] || {
  echo "FAIL: no build tree at $1" >&2
  exit 1
}
expected=OFF
[[ ${CI:-} == true ]] && expected=ON
value=$(sed -n 's/^CMAKE_COMPILE_WARNING_AS_ERROR:[A-Z]*=//p' "$cache")
if [[ $value != "$expected" ]]; then
  echo "FAIL: the package is built with CMAKE_COMPILE_WARNING_AS_ERROR='$value', not $expected (CI='${CI:-}')" >&2
  exit 1
fi
echo "PASS: the package is built with CMAKE_COMPILE_WARNING_AS_ERROR=$expected"
