#!/usr/bin/env bash
# Installs what is missing, builds, and runs the installer on its sample payload.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRELT_BUILD_TESTS=OFF >/dev/null
cmake --build build

export BRELT_MACHINE_ROOT="${BRELT_MACHINE_ROOT:-$PWD/build/demo-machine}"
mkdir -p "$BRELT_MACHINE_ROOT"
echo "The installation engine and its user interface are not built yet."
echo "What the stand-in machine in $BRELT_MACHINE_ROOT answers today:"
./build/demo/preview/installer_preview
