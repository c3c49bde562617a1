#!/usr/bin/env bash
# A whole first installation of the signed sample through its wizard, driven
# by keys on a private X server (Return on the language and selection pages,
# the licence accepted, Return on the finish page), against the engine
# driver's --start --finish on the same installer (no window), and against a
# bare Qt wizard (bench/first_window_peer.cpp) for the page change, in
# interleaved runs, release build. Each run gets a fresh copy of the demo
# machine. It reports what users feel, apart from the pauses that inputs
# need:
#
# - language -> selection: from the key to the next page settled on the
#   screen, against the same step in the peer (goal: at most 3 x);
# - the whole installation's processor time, of the whole process tree
#   (the installer service and the stand-ins included), against the engine
#   driver's (goal: at most 1.3 x);
# - peak resident memory of the largest process, against the driver and the
#   peer, the peer with Qt's defaults and with the installer's own Qt setting
#   (goal: at most 60 MiB, and at most the peer's under the same settings
#   plus what the engine alone takes);
# - wake-ups of the installer's threads on the finish page, where nothing
#   moves (goal: none);
# - what the screen shows changing on the progress page while the
#   installation is held (the stand-in's msi/pause-at): only the bar's own
#   animation, at most 30 changes a second.
#
#   bench/wizard-bench.sh [runs]      (default 5)
#
# The release build lies outside the source tree: $BRELT_BENCH_BUILD, else a
# folder under the temporary folder.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
source "$source_dir/bench/release-build.sh"
release_build "${TMPDIR:-/tmp}/brelt-bench-$(id -u)" sample_installer engine_driver first_window_peer screen_settle
source "$source_dir/bench/screen-watch.sh"
source "$source_dir/scripts/wizard-keys.sh"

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

installer="$build/demo/SampleInstaller.exe"
usage="$source_dir/bench/tree-usage.py"
fresh_machine() {
  rm -rf "$work/machine"
  cp -a "$build/demo/machine" "$work/machine"
  export BRELT_MACHINE_ROOT="$work/machine"
}

# Both kinds must leave the whole suite with the add-on installed.
check_installed() {
  local count
  count=$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["products"]))' "$work/machine/msi/products.json")
  [ "$count" = 6 ] || { echo "wizard-bench: $count products installed, not 6" >&2; exit 1; }
}

# The process the tree-usage wrapper started.
program_of() { pgrep -P "$1" | head -1; }

finish_launched() {
  wait "$launched_pid" 2>/dev/null || true
  launched_pid=""
}

# Language and selection by Return, the licence accepted: the installation
# starts. Appends the language -> selection step to $1.
through_the_first_pages() {
  focus_window '^Installer$'
  key_watched Return
  echo "$settled_ms" >>"$1"
  focus_window '^Installer$'
  key_watched Return
  # From the agreement's text back past Cancel to "I accept".
  wizard_keys 60 shift+Tab shift+Tab
  sleep 0.4
}

# One installation through the wizard; appends its tree's processor time,
# peak memory and the wake-ups on the finish page.
wizard_run() {
  fresh_machine
  launch_watched "$work/wizard.log" python3 "$usage" --output "$work/usage" -- "$installer"
  through_the_first_pages "$work/wizard.step"
  # The progress page moves until the finish page: still for 3 s.
  key_watched space 3000
  local program
  program=$(program_of "$launched_pid")
  wakeups_per_second "$program" 5 >>"$work/wizard.wakeups"
  wizard_keys 60 Return
  finish_launched
  grep -q 'exit=0' "$work/usage" || { echo "wizard-bench: the installer failed: $(cat "$work/usage")" >&2; cat "$work/wizard.log" >&2; exit 1; }
  check_installed
  echo "$(field cpu "$(cat "$work/usage")") $(field peak_rss_kib "$(cat "$work/usage")")" >>"$work/wizard"
}

# An installation held at its first package's files, watched on the
# progress page, then ended.
held_run() {
  fresh_machine
  mkdir -p "$work/machine/msi"
  echo InstallFiles >"$work/machine/msi/pause-at"
  launch_watched "$work/held.log" "$installer"
  through_the_first_pages "$work/held.step"
  "$build/bench/screen_settle" --key space --settle-ms 100 --timeout-ms 60000 >/dev/null || true
  for _ in $(seq 600); do
    [ -e "$work/machine/msi/pause/installfiles" ] && break
    sleep 0.1
  done
  [ -e "$work/machine/msi/pause/installfiles" ] || { echo "wizard-bench: the installation was never held" >&2; exit 1; }
  sleep 1
  "$build/bench/screen_settle" --watch-ms 6000 >>"$work/held"
  kill "$launched_pid" 2>/dev/null || true
  finish_launched
  rm -f "$work/machine/msi/pause-at"
  rm -rf "$work/machine/msi/pause"
}

# The same installation through the engine driver.
driver_run() {
  fresh_machine
  QT_QPA_PLATFORM=offscreen python3 "$usage" --output "$work/usage" -- \
    "$build/tests/driver/engine_driver" --timeout=600000 --start --finish "$installer" >"$work/driver.log" 2>&1
  grep -q '"installEnd"' "$work/driver.log" && grep -q 'exit=0' "$work/usage" ||
    { echo "wizard-bench: the engine driver's run did not end its installation" >&2; tail -n 20 "$work/driver.log" >&2; exit 1; }
  check_installed
  echo "$(field cpu "$(cat "$work/usage")") $(field peak_rss_kib "$(cat "$work/usage")")" >>"$work/driver"
}

# The peer's page change, and its memory once its first page settled.
peer_run() {
  local name=$1
  shift
  launch_watched "$work/$name.log" python3 "$usage" --output "$work/usage" -- "$build/bench/first_window_peer" "$@"
  focus_window '^Peer window$'
  key_watched Return
  echo "$settled_ms" >>"$work/$name.step"
  kill "$(program_of "$launched_pid")" 2>/dev/null || true
  finish_launched
  field peak_rss_kib "$(cat "$work/usage")" >>"$work/$name.rss"
}

echo "load before: $(load_now)"
: >"$work/wizard" >"$work/driver"
for _ in $(seq "$runs"); do
  wizard_run
  driver_run
  peer_run peer
  peer_run peer-raster --raster
done
held_run
echo "load after:  $(load_now)"

column() { cut -d' ' -f"$1" <"$2"; }
wizard_cpu=$(column 1 "$work/wizard" | median)
driver_cpu=$(column 1 "$work/driver" | median)
wizard_kib=$(column 2 "$work/wizard" | sort -g | tail -1)
driver_kib=$(column 2 "$work/driver" | sort -g | tail -1)
peer_kib=$(sort -g "$work/peer.rss" | tail -1)
raster_kib=$(sort -g "$work/peer-raster.rss" | tail -1)
step=$(median <"$work/wizard.step")
peer_step=$(median <"$work/peer.step")
raster_step=$(median <"$work/peer-raster.step")
wakeups=$(median <"$work/wizard.wakeups")
held=$(cat "$work/held")
printf 'runs: %d each, interleaved\n' "$runs"
printf 'language -> selection, key to page settled (median): installer %.0f ms, peer %.0f ms, peer as the installer sets Qt %.0f ms\n' \
  "$step" "$peer_step" "$raster_step"
printf 'whole first installation, processor time of the process tree (median): wizard %.2f s, engine driver --start --finish %.2f s  (runs: %s / %s)\n' \
  "$wizard_cpu" "$driver_cpu" "$(column 1 "$work/wizard" | tr '\n' ' ')" "$(column 1 "$work/driver" | tr '\n' ' ')"
printf 'peak resident memory (largest of the runs): installer %.1f MiB, driver %.1f MiB, peer %.1f MiB, peer as the installer sets Qt %.1f MiB\n' \
  "$(awk -v k="$wizard_kib" 'BEGIN { print k / 1024 }')" "$(awk -v k="$driver_kib" 'BEGIN { print k / 1024 }')" \
  "$(awk -v k="$peer_kib" 'BEGIN { print k / 1024 }')" "$(awk -v k="$raster_kib" 'BEGIN { print k / 1024 }')"
printf 'wake-ups on the finish page (median): %s a second\n' "$wakeups"
printf 'progress page with the installation held, 6 s watched: %s\n' "$held"
awk -v s="$step" -v p="$peer_step" -v r="$raster_step" -v w="$wizard_cpu" -v d="$driver_cpu" \
    -v ik="$wizard_kib" -v dk="$driver_kib" -v rk="$raster_kib" -v wake="$wakeups" -v held="$held" 'BEGIN {
  printf "goals:\n"
  printf "  language -> selection / peer: %.2f (at most 3, %s); / peer under the same Qt settings: %.2f\n", s / p, (s / p <= 3) ? "met" : "not met", s / r
  printf "  processor time / driver: %.2f (at most 1.3, %s)\n", w / d, (w / d <= 1.3) ? "met" : "not met"
  printf "  peak memory %.1f MiB (at most 60, %s); above the driver %.1f MiB, the peer under the same Qt settings %.1f MiB (%s)\n", ik / 1024, (ik <= 60 * 1024) ? "met" : "not met", (ik - dk) / 1024, rk / 1024, (ik - dk <= rk) ? "met" : "not met"
  printf "  wake-ups on the finish page: %s a second (none, %s)\n", wake, (wake + 0 < 1) ? "met" : "not met"
  split(held, parts, /[= ]/)
  printf "  changes on the held progress page: at most %s in a second (at most 30, %s)\n", parts[4], (parts[4] + 0 <= 30) ? "met" : "not met"
}'
