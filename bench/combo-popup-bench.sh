#!/usr/bin/env bash
# Opening the library combo box's popup with 100, 1000 and 3000 items
# against opening a plain combo box of the toolkit with the same items, in
# one run of one program (Google Benchmark), release build. Prints both
# times per size and the ratio at 3000 items.
#
#   bench/combo-popup-bench.sh
#
# The release build lies outside the source tree: $BRELT_BENCH_BUILD, else a
# folder under the temporary folder.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
source "$source_dir/bench/release-build.sh"
release_build "${TMPDIR:-/tmp}/brelt-bench-$(id -u)" combo_popup
echo "load: $(uptime)"
out="$("$build/bench/combo_popup" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true)"
echo "$out"
echo "load: $(uptime)"
library="$(echo "$out" | awk '$1 == "libraryComboPopup/3000_median" { print $2 }')"
plain="$(echo "$out" | awk '$1 == "plainComboPopup/3000_median" { print $2 }')"
awk -v a="$library" -v b="$plain" 'BEGIN { printf "library / plain popup at 3000 items (median): %.2f\n", a / b }'
