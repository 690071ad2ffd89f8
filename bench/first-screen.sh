#!/usr/bin/env bash
# How soon zuv shows an opened text, against a bare Qt QTextEdit on the same file:
#   bench/first-screen.sh [BUILD_DIR] [RUNS]      (BUILD_DIR defaults to build, RUNS to 3)
# Makes four texts (book-like 3 MB and 21 MB from zuv-bench text, 300,000 and 600,000 short
# lines of "абв где"), then, under a virtual X server with openbox, starts each program on each
# text RUNS times, alternately, and takes the time from the start until its first picture of
# the text (both print it on their first paint with ZUV_PAINT_MARKER set). Prints per text:
#   text= bytes= lines= zuv_seconds= bare_seconds= ratio=
# with the medians; ratio is zuv / bare. ZUV_FIRST_SCREEN_TEXTS="FILE..." measures these
# files instead of the four. The window stays open until the program has been idle for a
# moment, so that later runs do not share the processor with the background layout.
set -euo pipefail

die() {
  echo "first-screen: $*" >&2
  exit 1
}

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$top/build}"
runs="${2:-3}"
bin="$build/bin"
bare="$build/dev-bin/zuv-bare-textedit"
bench="$build/dev-bin/zuv-bench"
for f in "$bin/zuv" "$bin/zuv.dat" "$bare" "$bench"; do
  [[ -f $f ]] || die "$f not found: build the project first (scripts/build.sh)"
done
for tool in Xvfb openbox xdotool iconv; do
  command -v "$tool" >/dev/null || die "$tool is needed (apt-get install xvfb openbox xdotool)"
done

work="$(mktemp -d)"
xvfb_pid="" wm_pid="" prog_pid=""
# shellcheck source=bench/drive-support.sh
source "$top/bench/drive-support.sh"
trap 'stop_and_remove "$work" "$prog_pid" "$wm_pid" "$xvfb_pid"' EXIT

# zuv in a folder of its own, as delivered (with the word-form rules it reads at start), with
# fixed settings: plain text, no wrap, nothing recalled.
settings=(RTF=0 WordWrap=0 RecallLastFile=0 WindowWidth=1000 WindowHeight=700 WindowTop=0
  WindowLeft=0)
prog="$work/prog"
program_folder "$prog" "$bin" "${settings[@]}"
[[ -f $bin/morphs.dat ]] && cp "$bin/morphs.dat" "$prog/"

if [[ -n ${ZUV_FIRST_SCREEN_TEXTS:-} ]]; then
  read -r -a texts <<<"$ZUV_FIRST_SCREEN_TEXTS"
else
  texts=("$work/book-3mb.txt" "$work/book-21mb.txt" "$work/short-300k.txt" "$work/short-600k.txt")
  "$bench" text --dict "$bin/zuv.dat" --mb 3 --truth "$work/truth" --out "${texts[0]}" >/dev/null
  "$bench" text --dict "$bin/zuv.dat" --mb 21 --truth "$work/truth" --out "${texts[1]}" >/dev/null
  rm -f "$work/truth"
  # As yes "абв где" | head -n N would make them (yes ends by a signal, which pipefail sees).
  short_lines() { awk -v n="$1" 'BEGIN { for (i = 0; i < n; i++) print "абв где" }'; }
  short_lines 300000 | iconv -f utf-8 -t cp1251 >"${texts[2]}"
  short_lines 600000 | iconv -f utf-8 -t cp1251 >"${texts[3]}"
fi

start_virtual_display "$work"
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1

cpu_ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$prog_pid/stat" 2>/dev/null; }

# Starts a program on a text and prints the seconds until its first picture of the text.
first_screen() {
  local start_us mark_us log="$work/run.log" prev cur idle=0
  : >"$log"
  start_us=$(now_us)
  if [[ $1 == zuv ]]; then
    (cd "$prog" && ZUV_PAINT_MARKER=1 exec ./zuv "$2") >"$log" 2>&1 &
  else
    ZUV_PAINT_MARKER=1 "$bare" "$2" >"$log" 2>&1 &
  fi
  prog_pid=$!
  for ((i = 0; i < 6000; i++)); do
    grep -q '^first-paint ' "$log" && break
    kill -0 "$prog_pid" 2>/dev/null || die "$1 ended on $2: $(tail -c 300 "$log")"
    sleep 0.01
  done
  grep -q '^first-paint ' "$log" || die "$1 showed no text of $2 in 60 s"
  mark_us=$(awk '/^first-paint / { sub(/\./, "", $2); print $2; exit }' "$log")
  # Idle for half a second (the background layout done) before the next program starts;
  # at most two minutes.
  prev=$(cpu_ticks)
  for ((i = 0; i < 1200 && idle < 5; i++)); do
    sleep 0.1
    cur=$(cpu_ticks)
    if ((cur - prev <= 1)); then idle=$((idle + 1)); else idle=0; fi
    prev=$cur
  done
  kill "$prog_pid" 2>/dev/null || true
  wait "$prog_pid" 2>/dev/null || true
  prog_pid=""
  awk -v a="$start_us" -v b="$mark_us" 'BEGIN { printf "%.3f", (b - a) / 1e6 }'
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for text in "${texts[@]}"; do
  text="$(realpath -e "$text")" || die "text file not found: $text"
  zuv_times=() bare_times=()
  for ((r = 0; r < runs; r++)); do
    bare_times+=("$(first_screen bare "$text")")
    zuv_times+=("$(first_screen zuv "$text")")
  done
  z=$(median "${zuv_times[@]}")
  b=$(median "${bare_times[@]}")
  printf 'text=%s bytes=%s lines=%s zuv_seconds=%s bare_seconds=%s ratio=%s\n' \
    "$(basename "$text")" "$(stat -c %s "$text")" "$(wc -l <"$text")" "$z" "$b" \
    "$(awk -v z="$z" -v b="$b" 'BEGIN { printf "%.2f", z / b }')"
done
