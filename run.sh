#!/usr/bin/env bash
# Builds the programs (not the tests) and starts zuv from its program folder (build/bin), with the
# delivered dictionary beside it. Arguments are passed to zuv.
#
# ./run.sh --mini [ARGS] starts zuvmini instead, in the folder you are in: zuvmini never changes
# its folder, so a text is named relative to yours and its two-line zuv.ini is written there.
# Unless you name a dictionary yourself ("-dFILE"), it is given the delivered one.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bin="${ZUV_BUILD_DIR:-$top/build}/bin"
"$top/scripts/build.sh" programs
if [[ ${1:-} != --mini ]]; then
  exec "$bin/zuv" "$@"
fi
shift
for arg in "$@"; do
  if [[ ${#arg} -gt 2 && ${arg:0:2} == [-][dD] ]]; then
    exec "$bin/zuvmini" "$@"
  fi
done
exec "$bin/zuvmini" "-d$bin/zuv.dat" "$@"
