#!/usr/bin/env bash
# Downloads a file of 200 MB from a local HTTP server through each back end
# of the file downloader (the transfer service's and Qt's network access)
# and through `curl`, in the same run, and prints the mean times, the peak
# memory of each and the ratios against curl.
#
#   bench/download-bench.sh [runs]      (default 5 runs each)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"

./scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRELT_BUILD_TESTS=OFF -DBRELT_BUILD_BENCH=ON >/dev/null
cmake --build build-bench --target download_file http_file_server >/dev/null
tool="$PWD/build-bench/bench/download_file"

work="$PWD/build-bench/download-bench"
rm -rf "$work"
mkdir -p "$work/served" "$work/machine" "$work/out"
head -c 200M /dev/urandom > "$work/served/big.bin"
export BRELT_MACHINE_ROOT="$work/machine"

"$PWD/build-bench/bench/http_file_server" "$work/served" "$work/port" 900 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
url="http://127.0.0.1:$(cat "$work/port")/big.bin"

hyperfine --style basic --warmup 1 --runs "$runs" --export-json "$work/times.json" \
  --prepare "rm -f '$work/out/t.bin'" --command-name transfer "'$tool' transfer '$url' '$work/out/t.bin'" \
  --prepare "rm -f '$work/out/n.bin'" --command-name network "'$tool' network '$url' '$work/out/n.bin'" \
  --prepare "rm -f '$work/out/c.bin'" --command-name curl "curl -sf -o '$work/out/c.bin' '$url'" \
  >"$work/hyperfine.txt"
cmp "$work/served/big.bin" "$work/out/t.bin"
cmp "$work/served/big.bin" "$work/out/n.bin"

peak() {  # peak resident memory in KiB of one run
  /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null 2>&1
  cat "$work/peak"
}
peak_transfer=$(peak "$tool" transfer "$url" "$work/out/t2.bin")
peak_network=$(peak "$tool" network "$url" "$work/out/n2.bin")
peak_curl=$(peak curl -sf -o "$work/out/c2.bin" "$url")

mean() { grep -A3 "\"command\": \"$1\"" "$work/times.json" | awk -F': ' '/"mean"/ {gsub(",", "", $2); print $2}'; }
awk -v tt="$(mean transfer)" -v tn="$(mean network)" -v tc="$(mean curl)" \
    -v mt="$peak_transfer" -v mn="$peak_network" -v mc="$peak_curl" 'BEGIN {
  printf "%-18s %12s %16s %12s %12s\n", "", "mean time", "peak memory", "time/curl", "memory/curl"
  printf "%-18s %10.3f s %13.1f MB %12.2f %12.2f\n", "transfer service", tt, mt / 1024, tt / tc, mt / mc
  printf "%-18s %10.3f s %13.1f MB %12.2f %12.2f\n", "network", tn, mn / 1024, tn / tc, mn / mc
  printf "%-18s %10.3f s %13.1f MB\n", "curl", tc, mc / 1024
}'
