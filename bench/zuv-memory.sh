#!/usr/bin/env bash
# Peak memory and time of zuv itself, driven as a user drives it, on one text:
#   bench/zuv-memory.sh [BUILD_DIR] TEXT_FILE      (BUILD_DIR defaults to build; Release)
# Copies the program into a temporary folder with a zuv.ini of its own, opens the text in it
# under a virtual X server, waits until the program is idle, runs "Ёфицировать с начала
# текста" (Ctrl+F9), waits again, reads VmHWM and VmRSS after each step, then saves the
# result through "Сохранить текст как" (F2) and compares it with zuv-bench restore on the
# same text: the pass counts only if both agree. Prints one line:
#   zuv text_mb= open_seconds= open_peak_mb= pass_seconds= pass_peak_mb= peak_per_text=
#       open_rss_mb= pass_rss_mb=
# MB are 10^6 bytes; seconds run to the last moment the program was busy.
# ZUV_MEMORY_WRAPPER="heaptrack -o FILE" starts zuv under a tool (the figures then include
# the tool's own cost); ZUV_MEMORY_TIMEOUT (default 600) limits each step, in seconds.
set -euo pipefail

die() {
  echo "zuv-memory: $*" >&2
  exit 1
}

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
case $# in
  1) build="$top/build" text="$1" ;;
  2) build="$1" text="$2" ;;
  *) die "usage: bench/zuv-memory.sh [BUILD_DIR] TEXT_FILE" ;;
esac
bin="$build/bin"
bench="$build/dev-bin/zuv-bench"
for f in "$bin/zuv" "$bin/zuv.dat" "$bench"; do
  [[ -f $f ]] || die "$f not found: build the project first (scripts/build.sh)"
done
# zuv works in its own folder, so a relative name would not reach the text.
text="$(realpath -e "$text" 2>/dev/null)" || die "text file not found: ${!#}"
[[ -s $text ]] || die "text file is empty: $text"
text_bytes=$(stat -c %s "$text")
timeout_s=${ZUV_MEMORY_TIMEOUT:-600}
read -r -a wrapper <<<"${ZUV_MEMORY_WRAPPER:-}"

# The virtual X server and the input tool are needed only here, not by the build or tests.
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    xvfb xdotool >/dev/null
fi

work="$(mktemp -d)"
xvfb_pid="" launcher_pid="" zuv_pid=""
# shellcheck source=bench/drive-support.sh
source "$top/bench/drive-support.sh"
trap 'stop_and_remove "$work" "$zuv_pid" "$launcher_pid" "$xvfb_pid"' EXIT

# The measured pass: marks on, no scrolling along, no check of written ё, only the
# indisputable replacements (so nothing is asked), no combinations, plain text, no wrap,
# no recalled file, a fixed window.
settings=(Mark=1 FastScroll=1 CheckZuv=0 NoVarOnly=1 AlwaysAsk=0 CombiWords=0 RTF=0 WordWrap=0
  RecallLastFile=0 WindowWidth=1000 WindowHeight=700 WindowTop=0 WindowLeft=0)
prog="$work/prog"
program_folder "$prog" "$bin" "${settings[@]}"

start_virtual_display "$work"

zuv_alive() {
  local state
  state=$(awk '{ sub(/.*\) /, ""); print $1 }' "/proc/$zuv_pid/stat" 2>/dev/null) || return 1
  [[ -n $state && $state != Z && $state != X ]]
}
# User and system time of all the program's threads, in clock ticks.
cpu_ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$zuv_pid/stat"; }
status_kb() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$zuv_pid/status"; }

# Waits until the program has used (almost) no processor for idle_s seconds; busy_end_us is
# then the last moment it was busy (a blinking caret costs far below the threshold). The
# third argument is the processor time at the moment given first (default: now's).
idle_s=2
wait_idle() {
  local since=$1 what=$2 prev=${3:-$(cpu_ticks)} cur t
  busy_end_us=$since
  while :; do
    sleep 0.1
    zuv_alive || die "zuv ended during $what (its output: $(tail -c 500 "$work/zuv.log"))"
    cur=$(cpu_ticks)
    t=$(now_us)
    ((cur - prev >= 2)) && busy_end_us=$t
    prev=$cur
    ((t - busy_end_us >= idle_s * 1000000)) && return 0
    ((t - since <= timeout_s * 1000000)) || die "timeout: zuv still busy after ${timeout_s} s of $what"
  done
}

# The window of the program's own process whose title names the file.
main_window() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$zuv_pid" 2>/dev/null); do
    [[ $(xdotool getwindowname "$w") == "$text"* ]] && echo "$w" && return 0
  done
  return 1
}

# Waits until the keyboard focus is on a window other than the given one (a dialog opened).
wait_focus_leaves() {
  local i
  for ((i = 0; i < 300; i++)); do
    [[ $(xdotool getwindowfocus 2>/dev/null) != "$1" ]] && return 0
    sleep 0.1
  done
  return 1
}

# 1. Opening: start to idle, with the dictionary and the text loaded and shown.
start_us=$(now_us)
(cd "$prog" && exec "${wrapper[@]}" ./zuv "$text") >"$work/zuv.log" 2>&1 &
launcher_pid=$!
if ((${#wrapper[@]} == 0)); then
  zuv_pid=$launcher_pid
else
  # A wrapper starts zuv as its child: found by its program file, unique to this folder.
  for ((i = 0; i < 600; i++)); do
    for exe in /proc/[0-9]*/exe; do
      [[ $(readlink "$exe" 2>/dev/null) == "$prog/zuv" ]] && zuv_pid=${exe//[^0-9]/} && break
    done
    [[ -n $zuv_pid ]] && break
    sleep 0.1
  done
  [[ -n $zuv_pid ]] || die "zuv did not start under ${wrapper[*]}"
fi
sleep 0.2
zuv_alive || die "zuv did not start (its output: $(tail -c 500 "$work/zuv.log"))"
wait_idle "$start_us" "opening the text" 0
open_us=$((busy_end_us - start_us))
open_hwm_kb=$(status_kb VmHWM)
open_rss_kb=$(status_kb VmRSS)
win=$(main_window) ||
  die "zuv shows no window with the text's name (windows: $(xdotool search --onlyvisible \
--pid "$zuv_pid" getwindowname %@ 2>/dev/null | tr '\n' ';'))"

# 2. The pass from the start of the text.
xdotool windowfocus --sync "$win"
cpu_before=$(cpu_ticks)
pass_start_us=$(now_us)
xdotool key --clearmodifiers ctrl+F9
wait_idle "$pass_start_us" "the pass" "$cpu_before"
pass_us=$((busy_end_us - pass_start_us))
pass_ticks=$(($(cpu_ticks) - cpu_before))
pass_hwm_kb=$(status_kb VmHWM)
pass_rss_kb=$(status_kb VmRSS)

# 3. The check: the text as zuv saves it equals the measuring program's result.
result="$work/result.txt"
xdotool windowfocus --sync "$win"
xdotool key --clearmodifiers F2
wait_focus_leaves "$win" || die "\"Сохранить текст как\" (F2) opened no dialog"
sleep 0.5
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 10 "$result"
sleep 0.3
xdotool key --clearmodifiers Return
save_start_us=$(now_us)
until [[ -f $result ]]; do
  zuv_alive || die "zuv ended while saving the text"
  (($(now_us) - save_start_us <= timeout_s * 1000000)) || die "timeout: zuv saved no text"
  sleep 0.2
done
wait_idle "$save_start_us" "saving the text"
"$bench" restore --dict "$prog/zuv.dat" --text "$text" --out "$work/expected.txt" \
  >/dev/null || die "zuv-bench restore failed on $text"
# zuv saves every line break as CR LF, and zuv-bench keeps the text's own: compare the texts
# without their CRs, so that a text of LF breaks is measured too.
same_text() { cmp -s <(tr -d '\r' <"$1") <(tr -d '\r' <"$2"); }
if ! same_text "$result" "$work/expected.txt"; then
  same_text "$result" "$text" && die "the pass did not run: the saved text is unchanged"
  die "the pass did not give zuv-bench's result: $(cmp <(tr -d '\r' <"$result") \
    <(tr -d '\r' <"$work/expected.txt") 2>&1)"
fi
# A text that needs no change tells nothing by its result: the processor time must show
# the pass (a tenth of a second is far above an idle window's cost).
if same_text "$text" "$work/expected.txt" && ((pass_ticks * 10 < $(getconf CLK_TCK))); then
  die "cannot tell that the pass ran: the text needs no change, and zuv used only" \
    "$pass_ticks clock ticks after Ctrl+F9"
fi

# 4. Closing: the figures are taken and the folder is thrown away, so no question is
# answered; a wrapper gets the time to finish its output.
kill -TERM "$zuv_pid" 2>/dev/null || true
for ((i = 0; i < 100; i++)); do
  zuv_alive || break
  sleep 0.1
done
zuv_alive && kill -KILL "$zuv_pid" 2>/dev/null
wait "$launcher_pid" 2>/dev/null || true
launcher_pid="" zuv_pid=""

awk -v bytes="$text_bytes" -v open_us="$open_us" -v open_hwm="$open_hwm_kb" \
  -v pass_us="$pass_us" -v pass_hwm="$pass_hwm_kb" -v open_rss="$open_rss_kb" \
  -v pass_rss="$pass_rss_kb" 'BEGIN {
    mb = 1e6; kb = 1024
    printf "zuv text_mb=%.2f open_seconds=%.2f open_peak_mb=%.1f pass_seconds=%.2f", \
      bytes / mb, open_us / 1e6, open_hwm * kb / mb, pass_us / 1e6
    printf " pass_peak_mb=%.1f peak_per_text=%.2f open_rss_mb=%.1f pass_rss_mb=%.1f\n", \
      pass_hwm * kb / mb, pass_hwm * kb / bytes, open_rss * kb / mb, pass_rss * kb / mb
  }'
