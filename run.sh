#!/usr/bin/env bash
# Builds the programs (not the tests) and starts zuv from its program folder (build/bin), with the
# delivered dictionary beside it. Arguments are passed to zuv.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$top/scripts/build.sh" programs
exec "${ZUV_BUILD_DIR:-$top/build}/bin/zuv" "$@"
