#!/usr/bin/env bash
# Time from starting the signed sample installer to its first window mapped
# on an X server (Xvfb), against a minimal Qt widgets program that shows one
# window, in one run, release build. The engine's start-up check (the
# engine driver on the same sample until it knows the operation) is timed
# too, because the installer's window waits for it. Prints the medians and
# the figure the goal is set on: installer / (1.5 x peer + engine check).
#
#   bench/first-window-bench.sh [runs]      (default 7)
#
# The release build lies outside the source tree: $BRELT_BENCH_BUILD, else a
# folder under the temporary folder.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-7}"
source "$source_dir/bench/release-build.sh"
release_build "${TMPDIR:-/tmp}/brelt-bench-$(id -u)" sample_installer engine_driver first_window_peer

work="$(mktemp -d)"
# The installer services the runs start end with this script.
export BRELT_MACHINE_OWNER_PID=$$
exec 3< <(Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp 2>/dev/null)
server_pid=$!
read -r -t 20 display_number <&3
export DISPLAY=":$display_number"
export QT_QPA_PLATFORM=xcb
cleanup() {
  kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

now() { date +%s.%N; }

# Starts the program, waits for its window by name, prints the seconds.
time_window() {
  local name="$1"
  shift
  local start end
  start="$(now)"
  "$@" >/dev/null 2>&1 &
  local pid=$!
  xdotool search --sync --onlyvisible --name "$name" >/dev/null
  end="$(now)"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f\n", b - a }'
}

fresh_machine() {
  rm -rf "$work/machine"
  cp -a "$build/demo/machine" "$work/machine"
  export BRELT_MACHINE_ROOT="$work/machine"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/installer" >"$work/peer" >"$work/engine"
for _ in $(seq "$runs"); do
  fresh_machine
  time_window '^Installer$' "$build/demo/SampleInstaller.exe" >>"$work/installer"
  time_window '^Peer window$' "$build/bench/first_window_peer" >>"$work/peer"
  fresh_machine
  start="$(now)"
  QT_QPA_PLATFORM=offscreen "$build/tests/driver/engine_driver" --timeout=60000 "$build/demo/SampleInstaller.exe" \
    >"$work/driver.log" 2>&1 || true
  grep -q operationTypeDetected "$work/driver.log" || { echo "the engine driver saw no operation type:" >&2; cat "$work/driver.log" >&2; exit 1; }
  awk -v a="$start" -v b="$(now)" 'BEGIN { printf "%.4f\n", b - a }' >>"$work/engine"
done

installer="$(median <"$work/installer")"
peer="$(median <"$work/peer")"
engine="$(median <"$work/engine")"
printf 'runs: %d\n' "$runs"
printf 'installer, start to first window (median): %.3f s\n' "$installer"
printf 'peer, start to first window (median):      %.3f s\n' "$peer"
printf 'engine start-up check (median):            %.3f s\n' "$engine"
awk -v i="$installer" -v p="$peer" -v e="$engine" \
  'BEGIN { printf "installer / peer: %.2f; installer / (1.5 x peer + engine): %.2f (goal: at most 1)\n", i / p, i / (1.5 * p + e) }'
