#!/usr/bin/env bash
# The folders of settings, data, caches and state that the end-to-end tests'
# caller names in XDG_*_HOME: made empty before the first of those tests, and
# checked after the last, when they must still be empty. A test writing there
# would write into a user's own folders.
# Usage: caller_folders.sh make|check <folder holding them>
set -euo pipefail
folders=$2
case $1 in
make)
  rm -rf -- "$folders"
  mkdir -p -- "$folders"/{config,data,cache,state}
  ;;
check)
  written=$(find "$folders" -mindepth 2)
  if [[ -n $written ]]; then
    echo "FAIL: the end-to-end tests wrote into their caller's folders:" >&2
    echo "$written" >&2
    exit 1
  fi
  echo "PASS: the end-to-end tests left their caller's folders alone"
  ;;
*)
  echo "caller_folders.sh: make or check, not '$1'" >&2
  exit 2
  ;;
esac
