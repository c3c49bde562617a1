#!/usr/bin/env bash
# Installs what is missing, builds the installer and its signed sample
# installer with the demo machine root, and shows that machine.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRELT_BUILD_TESTS=OFF >/dev/null
cmake --build build

export BRELT_MACHINE_ROOT="${BRELT_MACHINE_ROOT:-$PWD/build/demo/machine}"
echo
echo "Sample installer:  build/demo/SampleInstaller.exe (signed by the demo signer, demo/README.md)"
echo "Demo machine root: build/demo/machine (trusts the demo root; machine.ini is a default machine)"
echo "The installation engine and its user interface are not built yet."
echo "What the stand-in machine in $BRELT_MACHINE_ROOT answers today:"
./build/demo/preview/installer_preview build/demo/SampleInstaller.exe
