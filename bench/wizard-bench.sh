#!/usr/bin/env bash
# A whole first installation of the signed sample through its wizard, driven
# by keys on an Xvfb server of the script's own (Return on the language,
# selection and finish pages, the licence accepted), against the engine
# driver's --start on the same installer (no window), in one run, release
# build. Each run gets a fresh copy of the demo machine; the two kinds
# alternate. Prints the medians of the wall time, their ratio (goal: the
# window adds at most 20 %) and the peak resident memory of the installer
# program and of the driver.
#
#   bench/wizard-bench.sh [runs]      (default 5)
#
# The release build lies outside the source tree: $BRELT_BENCH_BUILD, else a
# folder under the temporary folder.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
source "$source_dir/bench/release-build.sh"
release_build "${TMPDIR:-/tmp}/brelt-bench-$(id -u)" sample_installer engine_driver

work="$(mktemp -d)"
# The installer services the runs start end with this script.
export BRELT_MACHINE_OWNER_PID=$$
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
server_pid=$!
read -r -t 20 display_number <&3
export DISPLAY=":$display_number"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
timed_pid=""
cleanup() {
  [ -n "$timed_pid" ] && kill "$timed_pid" 2>/dev/null || true
  kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

installer="$build/demo/SampleInstaller.exe"
fresh_machine() {
  rm -rf "$work/machine"
  cp -a "$build/demo/machine" "$work/machine"
  export BRELT_MACHINE_ROOT="$work/machine"
}

# Each page's picture is the cue for the next keys.
source "$source_dir/scripts/wizard-keys.sh"
next_picture() { wizard_next_picture "$work/pages" "$1" "$timed_pid" 6000 0.02; }
keys() { wizard_keys 60 "$@"; }

# One installation through the wizard; appends "seconds kilobytes".
wizard_run() {
  fresh_machine
  rm -rf "$work/pages"
  BRELT_PAGE_PICTURES="$work/pages" /usr/bin/time -f '%e %M' -o "$work/time" "$installer" >"$work/wizard.log" 2>&1 &
  timed_pid=$!
  local number=1 pages=""
  while next_picture "$number"; do
    pages="$pages ${picture#*-}"
    case "$picture" in
      *-CLanguagePage.png | *-CSelectionPage.png | *-CFinishPage.png) keys Return ;;
      *-CLicensePage.png) keys shift+Tab shift+Tab space ;;
      *-CProgressPage.png) ;;
      *) echo "wizard-bench: unexpected page $picture; pages:$pages" >&2; kill "$timed_pid"; exit 1 ;;
    esac
    number=$((number + 1))
  done
  wait "$timed_pid" || { echo "wizard-bench: the installer failed; pages:$pages" >&2; cat "$work/wizard.log" >&2; exit 1; }
  timed_pid=""
  case "$pages" in *CFinishPage.png*) ;; *) echo "wizard-bench: no finish page; pages:$pages" >&2; exit 1 ;; esac
  check_installed
  cat "$work/time" >>"$work/wizard"
}

# The same installation through the engine driver; appends "seconds kilobytes".
driver_run() {
  fresh_machine
  QT_QPA_PLATFORM=offscreen /usr/bin/time -f '%e %M' -o "$work/time" \
    "$build/tests/driver/engine_driver" --timeout=600000 --start "$installer" >"$work/driver.log" 2>&1 ||
    { echo "wizard-bench: the engine driver failed:" >&2; tail -n 20 "$work/driver.log" >&2; exit 1; }
  grep -q '"installEnd"' "$work/driver.log" || { echo "wizard-bench: the driver's run did not end its installation" >&2; exit 1; }
  check_installed
  cat "$work/time" >>"$work/driver"
}

# Both kinds must leave the whole suite with the add-on installed.
check_installed() {
  local count
  count=$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["products"]))' "$work/machine/msi/products.json")
  [ "$count" = 6 ] || { echo "wizard-bench: $count products installed, not 6" >&2; exit 1; }
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "load before: $(uptime)"
: >"$work/wizard" >"$work/driver"
for _ in $(seq "$runs"); do
  wizard_run
  driver_run
done
echo "load after:  $(uptime)"

wizard_s="$(cut -d' ' -f1 <"$work/wizard" | median)"
driver_s="$(cut -d' ' -f1 <"$work/driver" | median)"
wizard_kb="$(cut -d' ' -f2 <"$work/wizard" | sort -g | tail -1)"
driver_kb="$(cut -d' ' -f2 <"$work/driver" | sort -g | tail -1)"
printf 'runs: %d each, alternating\n' "$runs"
printf 'wizard, first installation by keys (median):   %.2f s  (runs: %s)\n' "$wizard_s" "$(cut -d' ' -f1 <"$work/wizard" | tr '\n' ' ')"
printf 'engine driver --start (median):                %.2f s  (runs: %s)\n' "$driver_s" "$(cut -d' ' -f1 <"$work/driver" | tr '\n' ' ')"
printf 'peak resident memory: installer %d MiB, driver %d MiB (largest of the runs)\n' \
  $((wizard_kb / 1024)) $((driver_kb / 1024))
awk -v w="$wizard_s" -v d="$driver_s" \
  'BEGIN { r = w / d; printf "wizard / driver: %.2f (goal: at most 1.20, %s)\n", r, (r <= 1.2) ? "met" : "not met" }'
