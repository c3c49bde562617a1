#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test through CTest. JOBS
# limits the parallel build jobs and tests (JOBS=2 ./scripts/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRELT_SANITIZE=ON >/dev/null
cmake --build build-asan ${JOBS:+-j "$JOBS"}
cd build-asan
# A test that never ends fails by name after 15 minutes (the slowest take
# about a minute) instead of holding up the whole run.
ctest --output-on-failure --timeout 900 -j"${JOBS:-$(nproc)}"
