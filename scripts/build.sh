#!/usr/bin/env bash
# Configures and builds the project into build/ (or $ZUV_BUILD_DIR): every target, or only the
# targets named (./run.sh names `programs`). Make's progress is one line; everything else the
# build prints (warnings, errors) comes through in full.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZUV_BUILD_DIR:-$top/build}"
"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE="${ZUV_BUILD_TYPE:-Release}" ${ZUV_CMAKE_ARGS:-} >/dev/null

targets=()
for target in "$@"; do
  targets+=(--target "$target")
done

# On a terminal the progress line rewrites itself; in a log it grows by tens of per cent.
progress_line() {
  local line percent shown="" last=-1
  while IFS= read -r line; do
    if [[ $line =~ ^\[\ *([0-9]+)%\]\ (.*)$ ]]; then
      percent=${BASH_REMATCH[1]}
      if [[ -t 1 ]]; then
        printf '\r\033[KBuilding %3s%% %.70s' "$percent" "${BASH_REMATCH[2]}"
        shown=yes
      elif ((percent / 10 > last)); then
        last=$((percent / 10))
        [[ -n $shown ]] || printf 'Building'
        printf ' %s%%' "$percent"
        shown=yes
      fi
    elif [[ $line == "Consolidate compiler generated dependencies of target "* ||
            $line == "QStandardPaths: XDG_RUNTIME_DIR not set"* ]]; then
      continue
    else
      [[ -z $shown ]] || printf '\n'
      shown="" last=-1
      printf '%s\n' "$line"
    fi
  done
  if [[ -n $shown ]]; then
    if [[ -t 1 ]]; then printf '\r\033[K'; else printf '\n'; fi
  fi
}

cmake --build "$build" -j"$(nproc)" "${targets[@]}" 2>&1 | progress_line
