# Sourced by the comparison scripts that time windows (first-window-bench.sh,
# wizard-bench.sh; they set $source_dir and $build): a private Xvfb server,
# and stopwatches that read the screen the way a person does
# (bench/screen_settle.cpp) and the processor time of a process tree
# (bench/tree-usage.py). Everything is timed the same way for the installer
# and for its peers; no program helps its own stopwatch.

# start_screen WORK: an Xvfb server of its own (640 x 480, enough for the
# 553 x 382 window and cheap to read), DISPLAY set; stopped by stop_screen.
start_screen() {
  exec 3< <(Xvfb -displayfd 1 -screen 0 640x480x24 -nolisten tcp 2>/dev/null)
  screen_pid=$!
  local display_number
  read -r -t 20 display_number <&3
  export DISPLAY=":$display_number"
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$1/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  fi
}
stop_screen() {
  [ -n "${screen_pid:-}" ] && kill "$screen_pid" 2>/dev/null || true
}

# ms_between START_NS END_NS
ms_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f\n", (b - a) / 1e6 }'; }

# field NAME LINE: the value of NAME=value in a line of key=value pairs.
field() { tr ' ' '\n' <<<"$2" | sed -n "s/^$1=//p"; }

# launch_watched OUTPUT COMMAND...: starts the command (in the background,
# $launched_pid, its output to OUTPUT) once the screen watcher is ready, and
# waits until what the screen shows settles. Sets $first_ms (the first change
# seen) and $settled_ms (the last change before the screen stayed still for
# a second), from the start of the command.
launch_watched() {
  local output=$1
  shift
  coproc WATCH { "$build/bench/screen_settle" --settle-ms 1000 --timeout-ms 120000; }
  local ready result start
  read -r ready <&"${WATCH[0]}"
  start=$(date +%s%N)
  "$@" >"$output" 2>&1 &
  launched_pid=$!
  echo go >&"${WATCH[1]}"
  read -r result <&"${WATCH[0]}" || true
  wait "$WATCH_PID" 2>/dev/null || true
  [ -n "$result" ] || { echo "$(basename "$0"): the screen never settled after starting $1" >&2; return 1; }
  first_ms=$(ms_between "$start" "$(field first "$result")")
  settled_ms=$(ms_between "$start" "$(field settled "$result")")
}

# key_watched KEY [SETTLE_MS]: gives the key to the focused window through
# the server and waits until the screen settles. Sets $settled_ms from the
# key (the wizard's work, not the pause the input needed).
key_watched() {
  local result
  result=$("$build/bench/screen_settle" --key "$1" --settle-ms "${2:-1000}" --timeout-ms 900000) ||
    { echo "$(basename "$0"): nothing changed after $1" >&2; return 1; }
  settled_ms=$(ms_between "$(field start "$result")" "$(field settled "$result")")
}

# focus_window NAME: the keyboard to the window of that name (no window
# manager gives it); not timed.
focus_window() {
  local window
  window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
  [ -n "$window" ] && xdotool windowfocus --sync "$window" 2>/dev/null
  # The wizard's buttons take a second press within half the double-click
  # time as a double click; a person is never that quick.
  sleep 0.4
}

# wakeups_per_second PID SECONDS: how often the process's threads woke
# during that time (voluntary and forced context switches), per second.
wakeups_per_second() {
  local pid=$1 seconds=$2 before after
  count() { cat /proc/"$pid"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { s += $2 } END { print s + 0 }'; }
  before=$(count)
  sleep "$seconds"
  after=$(count)
  awk -v a="$before" -v b="$after" -v s="$seconds" 'BEGIN { printf "%.1f\n", (b - a) / s }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
load_now() { cut -d' ' -f1-3 /proc/loadavg; }
