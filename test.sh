#!/usr/bin/env bash
# Builds everything and runs every test; exits non-zero on any failure.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${ZUV_BUILD_DIR:-$top/build}"
"$top/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
# A test that hangs fails after 20 minutes instead of stalling the run.
ctest --test-dir "$build" --output-on-failure --timeout 1200 -j"$(nproc)" "$@"
