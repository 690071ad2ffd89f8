#!/usr/bin/env bash
# Builds the picture-taking program and takes a picture of zuv's main window with a question open, under a
# virtual X server: ./scripts/screenshot-question.sh [picture.png] [docked] (default
# question.png; "docked" puts the question on the panel of the main window).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZUV_BUILD_DIR:-$top/build}"
"$top/scripts/build.sh" zuv_question_screenshot
# The virtual X server is needed only here, not by the build or the tests.
if ! command -v xvfb-run >/dev/null; then
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends xvfb xauth
fi
picture="$(realpath -m "${1:-question.png}")"
xvfb-run -a -s "-screen 0 1024x768x24" "$build/dev-bin/zuv_question_screenshot" "$picture" ${2:-}
echo "$picture"
