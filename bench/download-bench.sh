#!/usr/bin/env bash
# Downloads a file of 200 MB from a local HTTP server through each back end
# of the file downloader (the transfer service's and Qt's network access)
# and through `curl`, in the same run, on this machine as it is (other work
# may run beside it: note `uptime` with the figures):
#
# - throughput of each (MiB/s, mean of the runs) and its ratio against curl;
# - peak resident memory of each, for the 200 MB file and for a 20 MB file:
#   a downloader that streams to disk has the same peak for both.
#
#   bench/download-bench.sh [runs]      (default 5 runs each)
#
# The release build lies outside the source tree: $BRELT_BENCH_BUILD, else a
# folder under the temporary folder named after the source tree, so that
# several trees on one machine keep builds of their own.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
tree="$(printf '%s' "$source_dir" | md5sum | cut -c1-8)"
source "$source_dir/bench/release-build.sh"
release_build "${TMPDIR:-/tmp}/brelt-download-bench-$(id -u)-$tree" download_file http_file_server
tool="$build/bench/download_file"
server_tool="$build/bench/http_file_server"

work="$build/download-bench"
rm -rf "$work"
mkdir -p "$work/served" "$work/machine" "$work/out"
head -c 200M /dev/urandom >"$work/served/big.bin"
head -c 20M /dev/urandom >"$work/served/small.bin"
export BRELT_MACHINE_ROOT="$work/machine"

"$server_tool" "$work/served" "$work/port" 3600 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
[ -s "$work/port" ] || { echo "download-bench.sh: the local server did not start" >&2; exit 1; }
base="http://127.0.0.1:$(cat "$work/port")"

echo "load before: $(uptime)"
hyperfine --style basic --warmup 1 --runs "$runs" --export-json "$work/times.json" \
  --prepare "rm -f '$work/out/t.bin'" --command-name transfer "'$tool' transfer '$base/big.bin' '$work/out/t.bin'" \
  --prepare "rm -f '$work/out/n.bin'" --command-name network "'$tool' network '$base/big.bin' '$work/out/n.bin'" \
  --prepare "rm -f '$work/out/c.bin'" --command-name curl "curl -sf -o '$work/out/c.bin' '$base/big.bin'" \
  >"$work/hyperfine.txt" || { cat "$work/hyperfine.txt" >&2; exit 1; }
for f in t n c; do
  cmp "$work/served/big.bin" "$work/out/$f.bin" || { echo "download-bench.sh: $f.bin differs" >&2; exit 1; }
done

# Peak resident memory in KiB of one download.
peak() {
  rm -f "$work/out/peak.bin"
  /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null 2>"$work/stderr" || {
    echo "download-bench.sh: failed: $*" >&2
    cat "$work/stderr" >&2
    exit 1
  }
  tail -1 "$work/peak"
}
declare -A peaks
for size in small big; do
  peaks[transfer-$size]=$(peak "$tool" transfer "$base/$size.bin" "$work/out/peak.bin")
  peaks[network-$size]=$(peak "$tool" network "$base/$size.bin" "$work/out/peak.bin")
  peaks[curl-$size]=$(peak curl -sf -o "$work/out/peak.bin" "$base/$size.bin")
done
echo "load after:  $(uptime)"

mean() { python3 -c 'import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    if r["command"] == sys.argv[2]:
        print(r["mean"], r["stddev"])' "$work/times.json" "$1"; }
read -r tt st < <(mean transfer)
read -r tn sn < <(mean network)
read -r tc sc < <(mean curl)
mb=$(($(stat -c %s "$work/served/big.bin") / 1048576))
awk -v mb="$mb" -v tt="$tt" -v tn="$tn" -v tc="$tc" -v st="$st" -v sn="$sn" -v sc="$sc" \
  -v mts="${peaks[transfer-small]}" -v mtb="${peaks[transfer-big]}" \
  -v mns="${peaks[network-small]}" -v mnb="${peaks[network-big]}" \
  -v mcs="${peaks[curl-small]}" -v mcb="${peaks[curl-big]}" -v runs="$runs" 'BEGIN {
  printf "%d MiB over HTTP from 127.0.0.1, mean of %d runs each\n", mb, runs
  printf "%-17s %13s %9s %12s %16s %16s\n", "", "throughput", "time", "throughput", "peak RSS", "peak RSS"
  printf "%-17s %13s %9s %12s %16s %16s\n", "", "", "", "/ curl", "200 MiB file", "20 MiB file"
  printf "%-17s %7.1f MiB/s %7.3f s %12.2f %12.1f MiB %12.1f MiB\n", "transfer service", mb / tt, tt, tc / tt, mtb / 1024, mts / 1024
  printf "%-17s %7.1f MiB/s %7.3f s %12.2f %12.1f MiB %12.1f MiB\n", "network", mb / tn, tn, tc / tn, mnb / 1024, mns / 1024
  printf "%-17s %7.1f MiB/s %7.3f s %12s %12.1f MiB %12.1f MiB\n", "curl", mb / tc, tc, "1.00", mcb / 1024, mcs / 1024
  printf "standard deviation of the times: transfer %.3f s, network %.3f s, curl %.3f s\n", st, sn, sc
  printf "ratio throughput transfer service / curl: %.2f\n", tc / tt
  printf "ratio throughput network / curl: %.2f\n", tc / tn
  printf "peak RSS growth from 20 to 200 MiB: transfer service %.1f MiB, network %.1f MiB, curl %.1f MiB\n",
    (mtb - mts) / 1024, (mnb - mns) / 1024, (mcb - mcs) / 1024
}'
