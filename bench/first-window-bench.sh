#!/usr/bin/env bash
# What a user waits for before the installer's first page, against a bare Qt
# wizard of the same size (bench/first_window_peer.cpp: 553 x 382, Fusion,
# one page with a label and a list of seven rows), in interleaved runs on one
# private X server, release build:
#
# - first page settled: from the program's start until what the screen
#   shows has stopped changing for a second (splash, window, page, all
#   painted), read from the screen by bench/screen_settle, the same way for
#   both; goal: the installer at most 1.2 x the peer;
# - the peer twice: with Qt's defaults, and with the installer's own Qt
#   setting (raster windows, no OpenGL), so that both are also compared
#   under the same settings;
# - the engine's time to its offer: the engine driver on the same sample
#   until it reports the operation the window builds its wizard for
#   (operationTypeDetected with a type other than the file copy), which the
#   installer's first page cannot come before;
# - the processor time the installer and the peer spent until their page
#   settled.
#
#   bench/first-window-bench.sh [runs]      (default 7)
#
# The release build lies outside the source tree: $BRELT_BENCH_BUILD, else a
# folder under the temporary folder.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-7}"
source "$source_dir/bench/release-build.sh"
release_build "${TMPDIR:-/tmp}/brelt-bench-$(id -u)" sample_installer engine_driver first_window_peer screen_settle
source "$source_dir/bench/screen-watch.sh"

work="$(mktemp -d)"
# The installer services the runs start end with this script.
export BRELT_MACHINE_OWNER_PID=$$
launched_pid=""
cleanup() {
  [ -n "$launched_pid" ] && kill "$launched_pid" 2>/dev/null || true
  stop_screen
  rm -rf "$work"
}
trap cleanup EXIT
start_screen "$work"

fresh_machine() {
  rm -rf "$work/machine"
  cp -a "$build/demo/machine" "$work/machine"
  export BRELT_MACHINE_ROOT="$work/machine"
}

# processor seconds of a running process (all its threads)
cpu_of() { awk -v hz="$(getconf CLK_TCK)" '{ printf "%.3f\n", ($14 + $15) / hz }' "/proc/$1/stat"; }

end_launched() {
  kill "$launched_pid" 2>/dev/null || true
  wait "$launched_pid" 2>/dev/null || true
  launched_pid=""
}

# One window: its settle time and processor time appended to the named lists.
window_run() {
  local name=$1
  shift
  launch_watched "$work/$name.log" "$@"
  echo "$settled_ms" >>"$work/$name.settled"
  cpu_of "$launched_pid" >>"$work/$name.cpu"
  end_launched
}

# The engine alone: milliseconds until it offers the operation. The shell
# stamps the lines itself: a reader program started beside the driver would
# add its own start-up (half a second for some interpreters) to the figure.
engine_run() {
  fresh_machine
  local start line offer="" driver
  # The shell's own clock, in nanoseconds; no program is started to read it.
  start=${EPOCHREALTIME//[!0-9]/}000
  while IFS= read -r line; do
    case "$line" in
      *'"kind":"signal"'*'"name":"operationTypeDetected"'* | *'"name":"operationTypeDetected"'*'"kind":"signal"'*)
        case "$line" in
          *'"args":[1,'*) ;;
          *) offer=${EPOCHREALTIME//[!0-9]/}000; break ;;
        esac ;;
    esac
  done < <(QT_QPA_PLATFORM=offscreen "$build/tests/driver/engine_driver" --timeout=60000 "$build/demo/SampleInstaller.exe" 2>/dev/null)
  driver=$!
  kill "$driver" 2>/dev/null || true
  wait "$driver" 2>/dev/null || true
  [ -n "$offer" ] || { echo "first-window-bench: the engine driver made no offer" >&2; exit 1; }
  ms_between "$start" "$offer" >>"$work/engine.offer"
}

echo "load before: $(load_now)"
for _ in $(seq "$runs"); do
  fresh_machine
  window_run installer "$build/demo/SampleInstaller.exe"
  window_run peer "$build/bench/first_window_peer"
  window_run peer-raster "$build/bench/first_window_peer" --raster
  engine_run
done
echo "load after:  $(load_now)"

installer=$(median <"$work/installer.settled")
peer=$(median <"$work/peer.settled")
raster=$(median <"$work/peer-raster.settled")
offer=$(median <"$work/engine.offer")
printf 'runs: %d, interleaved\n' "$runs"
printf 'first page settled, installer (median):                  %6.0f ms  (runs: %s)\n' "$installer" "$(tr '\n' ' ' <"$work/installer.settled")"
printf 'first page settled, peer with Qt defaults (median):      %6.0f ms  (runs: %s)\n' "$peer" "$(tr '\n' ' ' <"$work/peer.settled")"
printf 'first page settled, peer as the installer sets Qt:       %6.0f ms  (runs: %s)\n' "$raster" "$(tr '\n' ' ' <"$work/peer-raster.settled")"
printf 'engine alone, start to its offer (median):               %6.0f ms\n' "$offer"
printf 'processor time to the settled page (median): installer %.2f s, peer %.2f s, peer as the installer %.2f s\n' \
  "$(median <"$work/installer.cpu")" "$(median <"$work/peer.cpu")" "$(median <"$work/peer-raster.cpu")"
awk -v i="$installer" -v p="$peer" -v r="$raster" -v o="$offer" 'BEGIN {
  printf "installer / peer: %.2f (goal: at most 1.20, %s); / peer under the same Qt settings: %.2f\n", i / p, (i / p <= 1.2) ? "met" : "not met", i / r
  printf "installer / the engine'"'"'s offer: %.2f (the window'"'"'s own time after the offer: %.0f ms)\n", i / o, i - o
}'
