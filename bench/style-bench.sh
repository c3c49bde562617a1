#!/usr/bin/env bash
# Building the installer's style and installing it on the application
# against doing the same with Qt's Fusion style, in one run of one program
# (Google Benchmark), release build. Prints both times and their ratio; the
# first construction of each (what delays the first window) comes first.
#
#   bench/style-bench.sh
#
# The release build lies outside the source tree: $BRELT_BENCH_BUILD, else a
# folder under the temporary folder.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
source "$source_dir/bench/release-build.sh"
release_build "${TMPDIR:-/tmp}/brelt-bench-$(id -u)" style_construction
out="$("$build/bench/style_construction" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true)"
echo "$out"
installer="$(echo "$out" | awk '$1 == "installerStyle_median" { print $2 }')"
fusion="$(echo "$out" | awk '$1 == "fusionStyle_median" { print $2 }')"
awk -v a="$installer" -v b="$fusion" 'BEGIN { printf "installer style / Fusion (median): %.2f\n", a / b }'
