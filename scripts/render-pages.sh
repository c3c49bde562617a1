#!/usr/bin/env bash
# Renders every page of every flow of the installer's wizard into PNG files:
# the real window and style on the user-interface tests' stand-in for the
# engine, offscreen, with the sample's translations, licences and artwork.
# One sub-folder per flow; the pictures in it are numbered in flow order.
# Usage: scripts/render-pages.sh [folder]   (default build/gallery)
set -euo pipefail
cd "$(dirname "$0")/.."

folder="${1:-build/gallery}"
mkdir -p "$folder"
folder="$(cd "$folder" && pwd)"

./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRELT_BUILD_TESTS=ON >/dev/null
cmake --build build --target installer_gallery_tests

# Qt wants a private runtime folder; a shell without a desktop session has
# none, so the run gets a fresh one of its own.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d "${TMPDIR:-/tmp}/brelt-runtime-XXXXXX")"
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

# The offscreen platform says for every window what it cannot do; only
# those lines are dropped.
QT_QPA_PLATFORM=offscreen BRELT_GALLERY_DIR="$folder" \
  ./build/tests/gallery/installer_gallery_tests --gtest_brief=1 \
  2> >(grep -v '^This plugin does not support' >&2)

echo
echo "Pictures of the wizard, one folder per flow, in $folder:"
for flow in "$folder"/*/; do
  [ -d "$flow" ] || continue
  count=$(find "$flow" -maxdepth 1 -name '*.png' | wc -l)
  printf '  %-28s %2d pictures\n' "$(basename "$flow")/" "$count"
done
