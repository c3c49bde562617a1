#!/usr/bin/env bash
# Installs what is missing, builds the signed sample installer with its demo
# machine root and starts it as the real installer, wizard and all, on a
# fresh copy of the demo machine.
#
#   ./scripts/run-demo.sh [installer options]   the wizard
#   ./scripts/run-demo.sh --driver [options]    the engine driver, no window
#
# With a reachable X display ($DISPLAY) the wizard opens there for you to
# click through. Without one the script starts an Xvfb server of its own
# and goes through a first installation by keys (Return on the language,
# selection and finish pages, the licence accepted), as a user would.
# Either way each page shown is saved as a picture in build/demo/pictures.
# Arguments are the installer's command line (for example /L=1031).
# JOBS limits the build's parallel jobs (JOBS=2 ./scripts/run-demo.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

mode=wizard
if [ "${1:-}" = "--driver" ]; then
  mode=driver
  shift
fi

./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRELT_BUILD_TESTS=ON -DBRELT_PAGE_PICTURES=ON >/dev/null
targets=(sample_installer)
[ "$mode" = driver ] && targets+=(engine_driver installer_preview)
cmake --build build ${JOBS:+-j "$JOBS"} --target "${targets[@]}"

# Each run starts from a fresh copy of the demo machine, so that it is a
# first installation, unless a machine root was given.
if [ -z "${BRELT_MACHINE_ROOT:-}" ]; then
  rm -rf build/demo/run-machine
  cp -a build/demo/machine build/demo/run-machine
  export BRELT_MACHINE_ROOT="$PWD/build/demo/run-machine"
fi
installer="$PWD/build/demo/SampleInstaller.exe"
# The installer starts its service, which outlives it as a service does;
# on the demo's machine it ends with this script.
export BRELT_MACHINE_OWNER_PID=$$

# Everything this script starts or makes for the run alone goes when it
# ends, also on Ctrl+C.
scratch="$(mktemp -d "${TMPDIR:-/tmp}/brelt-demo-XXXXXX")"
xvfb_pid=""
installer_pid=""
cleanup() {
  if [ -n "$installer_pid" ] && kill -0 "$installer_pid" 2>/dev/null; then
    kill "$installer_pid" 2>/dev/null || true
    wait "$installer_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'echo; echo "Interrupted."; exit 130' INT TERM

# Qt wants a private runtime folder; a shell without a desktop session has
# none, so the run gets a fresh one of its own.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$scratch/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

echo
echo "Sample installer:  build/demo/SampleInstaller.exe (signed by the demo signer, demo/README.md)"
echo "Machine root:      $BRELT_MACHINE_ROOT (trusts the demo root; machine.ini is a default machine)"

if [ "$mode" = driver ]; then
  echo "What the stand-in machine answers:"
  ./build/demo/preview/installer_preview "$installer"
  echo
  echo "What the installation engine reports, one JSON line per signal (build/tests/driver/engine_driver --help):"
  ./build/tests/driver/engine_driver --timeout=60000 "$installer" "$@"
  exit
fi

pictures="$PWD/build/demo/pictures"
rm -rf "$pictures"
mkdir -p "$pictures"
export BRELT_PAGE_PICTURES="$pictures"

# The products in the machine's Windows Installer database, one a line.
installed_products() {
  python3 - "$BRELT_MACHINE_ROOT/msi/products.json" <<'EOF'
import json, sys
try:
    with open(sys.argv[1], encoding="utf-8") as f:
        products = json.load(f).get("products", [])
except FileNotFoundError:
    products = []
lines = sorted("  {}  {}".format(p.get("Info", {}).get("InstalledProductName", "?"),
                                  p.get("Info", {}).get("VersionString", "")) for p in products)
print("\n".join(lines) if lines else "  (none)")
EOF
}

report() {
  local code="$1"
  echo
  echo "Pictures of the pages shown: $pictures"
  if [ -n "$(ls -A "$pictures")" ]; then
    ls "$pictures" | sed 's/^/  /'
  else
    echo "  (none: no page was shown)"
  fi
  echo "Installed products ($BRELT_MACHINE_ROOT/msi/products.json):"
  installed_products
  echo "Installer exit code: $code"
}

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "The wizard opens on display $DISPLAY; the script goes on when its window closes."
  code=0
  "$installer" "$@" || code=$?
  report "$code"
  exit "$code"
fi

# No display: an Xvfb server of our own, on the first free display number
# (it writes the number it took to the descriptor).
echo "No X display reachable: the wizard runs on an Xvfb server of its own, driven by keys."
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$scratch/display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(tr -d '[:space:]' <"$scratch/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
echo "Xvfb on $DISPLAY"

"$installer" "$@" &
installer_pid=$!

# Each page's picture is the cue for the next keys.
source scripts/wizard-keys.sh
next_picture() { wizard_next_picture "$pictures" "$1" "$installer_pid" $(($2 * 10)) 0.1; }
keys() { wizard_keys 80 "$@"; }
box_keys() { wizard_box_keys 80 "$installer_pid" "$@"; }

number=1
picture=""
seen=""
while true; do
  wait_for=60
  # The progress page stays while the packages install.
  case "$picture" in *-CProgressPage.png) wait_for=900 ;; esac
  next_picture "$number" "$wait_for" || break
  echo "  $picture"
  # A first installation passes each page once; a page seen again means
  # the keys went astray.
  page=${picture#*-}
  case "$page" in *Page.png) ;; *) page="box-$number" ;; esac
  case " $seen " in *" $page "*)
    echo "  ($page came again: the keys did not go where they should; the script ends the run here)" >&2
    kill "$installer_pid" 2>/dev/null || true
    break ;;
  esac
  seen="$seen $page"
  case "$picture" in
    *-CLanguagePage.png | *-CSelectionPage.png | *-CFinishPage.png | *-CCompletePage.png | *-CRestartPage.png)
      keys Return ;;
    *-CLicensePage.png)
      # The licence has no default button: from the agreement's text back
      # past Cancel to "I accept", pressed with the space bar.
      keys shift+Tab shift+Tab space ;;
    *-CProgressPage.png) ;;
    *Page.png)
      echo "  (not a page of a first installation: the script ends the run here)"
      kill "$installer_pid" 2>/dev/null || true
      break ;;
    *)
      # A message box: its default button.
      box_keys Return ;;
  esac
  number=$((number + 1))
done

# After the last page the installer ends by itself; one that does not is
# stopped. A run that showed no page (/SILENT=1) gets the time an
# installation takes.
end_wait=600
[ "$number" -eq 1 ] && end_wait=9000
for _ in $(seq "$end_wait"); do
  kill -0 "$installer_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$installer_pid" 2>/dev/null; then
  echo "The installer did not end by itself (its last picture shows where it stopped); stopping it." >&2
  kill "$installer_pid" 2>/dev/null || true
fi
code=0
wait "$installer_pid" || code=$?
installer_pid=""
report "$code"
exit "$code"
