#!/usr/bin/env bash
# Installs what is missing, builds the signed sample installer with its demo
# machine root and the engine driver, and shows what the installation engine
# reports when it starts on the sample installer. Arguments are handed to
# the installer as its command line (for example /L=1031 or /M).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRELT_BUILD_TESTS=ON >/dev/null
cmake --build build --target sample_installer engine_driver

# Each run starts from a fresh copy of the demo machine, so that it is a
# first installation, unless a machine root was given.
if [ -z "${BRELT_MACHINE_ROOT:-}" ]; then
  rm -rf build/demo/run-machine
  cp -a build/demo/machine build/demo/run-machine
  export BRELT_MACHINE_ROOT="$PWD/build/demo/run-machine"
fi

# Qt wants a private runtime folder; a shell without a desktop session has
# none, so the run gets a fresh one of its own.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d "${TMPDIR:-/tmp}/brelt-runtime-XXXXXX")"
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

echo
echo "Sample installer:  build/demo/SampleInstaller.exe (signed by the demo signer, demo/README.md)"
echo "Machine root:      $BRELT_MACHINE_ROOT (trusts the demo root; machine.ini is a default machine)"
echo "What the stand-in machine answers:"
./build/demo/preview/installer_preview build/demo/SampleInstaller.exe
echo
echo "What the installation engine reports, one JSON line per signal (build/tests/driver/engine_driver --help):"
./build/tests/driver/engine_driver --timeout=60000 build/demo/SampleInstaller.exe "$@"
