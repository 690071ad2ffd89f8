#!/usr/bin/env bash
# Gets a tool that reads aspell-ru's data ready: installs Debian's aspell and aspell-ru when
# they are missing (only these tools need them, so they are not among the build's packages),
# the build's packages, and builds the tool given as the argument into
# ${ZUV_BUILD_DIR:-build}/dev-bin. tools/build-dictionary.sh and tools/check-morphs.sh run it.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZUV_BUILD_DIR:-$top/build}"
target="$1"

for pkg in aspell aspell-ru; do
  if [[ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)" != "install ok installed" ]]; then
    sudo_cmd=()
    [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq aspell aspell-ru
    break
  fi
done

"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE="${ZUV_BUILD_TYPE:-Release}" >/dev/null
cmake --build "$build" --target "$target" -j"$(nproc)"
