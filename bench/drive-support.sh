# What the scripts that drive the real programs share; they source it and define die.

# Microseconds since the epoch.
now_us() { echo "${EPOCHREALTIME/./}"; }

# stop_and_remove WORK_DIR PID...: ends the given processes (empty ones are skipped), waits
# for those that are children of the script, and removes WORK_DIR; for the scripts' EXIT trap.
stop_and_remove() {
  local work=$1 pid
  shift
  for pid in "$@"; do
    if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi
  done
  for pid in "$@"; do
    if [[ -n $pid ]]; then wait "$pid" 2>/dev/null || true; fi
  done
  rm -rf "$work"
}
#
# program_folder DIR BIN_DIR SETTING...: a copy of zuv and its dictionary (and help page) in
# a folder of its own, with a zuv.ini of the given [Zuv] settings.
program_folder() {
  local prog=$1 bin=$2
  shift 2
  mkdir "$prog"
  cp "$bin/zuv" "$bin/zuv.dat" "$prog/"
  [[ -f $bin/zuv.html ]] && cp "$bin/zuv.html" "$prog/"
  printf '[Zuv]\r\n' >"$prog/zuv.ini"
  printf '%s\r\n' "$@" >>"$prog/zuv.ini"
}

# start_virtual_display WORK_DIR starts a
# virtual X server, sets xvfb_pid (the caller ends it), DISPLAY and XDG_RUNTIME_DIR (inside
# WORK_DIR), and leaves the offscreen platform of the tests unset: real windows, Qt's own
# file dialog.
start_virtual_display() {
  local work=$1 i
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for ((i = 0; i < 100; i++)); do
    [[ -s $work/display ]] && break
    sleep 0.1
  done
  [[ -s $work/display ]] || die "the virtual X server did not start: $(cat "$work/xvfb.log")"
  DISPLAY=":$(tr -d '\n' <"$work/display")"
  export DISPLAY
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
}
