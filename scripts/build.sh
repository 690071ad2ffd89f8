#!/usr/bin/env bash
# Configures and builds the project into build/ (or $ZUV_BUILD_DIR).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZUV_BUILD_DIR:-$top/build}"
"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE="${ZUV_BUILD_TYPE:-Release}" ${ZUV_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"
