#!/usr/bin/env bash
# list-lessons.sh OUT.json ENTRY.json...: joins the lessons' one-line entries into an array.
set -euo pipefail

{
  echo '['
  cat "${@:2}" | sed 's/^/  /; $!s/$/,/'
  echo ']'
} >"$1"
