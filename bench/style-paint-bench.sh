#!/usr/bin/env bash
# Repainting a page-sized widget tree with the installer's style against
# repainting the same tree with Qt's Fusion style, in one run of one program
# (Google Benchmark), release build. Prints both times and their ratio.
#
#   bench/style-paint-bench.sh
#
# The release build lies outside the source tree: $BRELT_BENCH_BUILD, else a
# folder under the temporary folder.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
source "$source_dir/bench/release-build.sh"
release_build "${TMPDIR:-/tmp}/brelt-bench-$(id -u)" style_paint
out="$("$build/bench/style_paint" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true)"
echo "$out"
installer="$(echo "$out" | awk '$1 == "installerStylePage_median" { print $2 }')"
fusion="$(echo "$out" | awk '$1 == "fusionStylePage_median" { print $2 }')"
awk -v a="$installer" -v b="$fusion" 'BEGIN { printf "installer style / Fusion per repaint (median): %.2f\n", a / b }'
