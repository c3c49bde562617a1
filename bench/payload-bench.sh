#!/usr/bin/env bash
# Times extracting every entry of a payload of about 200 MB (three large
# incompressible packages and about 2000 small text files) through the
# unpacker against `7zz x` of the same archive, in the same run, and prints
# the mean times, the peak memory of each and the ratios.
#
#   bench/payload-bench.sh [runs]      (default 5 runs each)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"

./scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRELT_BUILD_TESTS=OFF -DBRELT_BUILD_BENCH=ON >/dev/null
cmake --build build-bench --target payload_unpack_all >/dev/null
tool="$PWD/build-bench/bench/payload_unpack_all"

work="$PWD/build-bench/payload-bench"
rm -rf "$work"
mkdir -p "$work/content/Installer/Teasers" "$work/content/Installer/Language"
for p in App Driver Runtime; do
  mkdir -p "$work/content/Packages/$p/Setup"
  head -c 62M /dev/urandom > "$work/content/Packages/$p/Setup/$p.msi"
done
# Small files: compressible text cut into 4 KiB pieces.
awk 'BEGIN { for (i = 1; i <= 200000; i++) print "teaser and translation text line " i }' > "$work/text"
(cd "$work/content/Installer/Teasers" && split -b 4096 -a 4 -d "$work/text" teaser_)
rm "$work/text"
head -c 1M /dev/urandom > "$work/image.bin"
./scripts/make-payload.sh --image "$work/image.bin" --content "$work/content" \
  --output "$work/Setup.exe" --archive "$work/payload.7z"
rm -rf "$work/content"

files=$(7zz l "$work/payload.7z" | tail -1 | awk '{print $5}')
echo "payload: $(du -m "$work/Setup.exe" | cut -f1) MB, $files files"

hyperfine --style basic --warmup 1 --runs "$runs" --export-json "$work/times.json" \
  --prepare "rm -rf '$work/out-unpacker'" --command-name unpacker "'$tool' '$work/Setup.exe' '$work/out-unpacker'" \
  --prepare "rm -rf '$work/out-7zz'" --command-name "7zz x" "7zz x -y -bso0 -bsp0 -o'$work/out-7zz' '$work/payload.7z'" \
  >"$work/hyperfine.txt"

peak() {  # peak resident memory in KiB of one run
  rm -rf "$2"
  /usr/bin/time -f %M -o "$work/peak" "${@:3}" >/dev/null 2>&1
  cat "$work/peak"
}
peak_unpacker=$(peak unpacker "$work/out-unpacker" "$tool" "$work/Setup.exe" "$work/out-unpacker")
peak_7zz=$(peak 7zz "$work/out-7zz" 7zz x -y -bso0 -bsp0 -o"$work/out-7zz" "$work/payload.7z")
# The unpacker writes files only (no empty folders) plus the payload-free
# program; everything else must be the same.
find "$work/out-7zz" -type d -empty -delete
diff -r "$work/out-7zz" "$work/out-unpacker" --exclude Installer.exe >/dev/null || { echo "outputs differ" >&2; exit 1; }

mean() { grep -A3 "\"command\": \"$1\"" "$work/times.json" | awk -F': ' '/"mean"/ {gsub(",", "", $2); print $2}'; }
t_unpacker=$(mean unpacker)
t_7zz=$(mean "7zz x")
awk -v tu="$t_unpacker" -v ts="$t_7zz" -v mu="$peak_unpacker" -v ms="$peak_7zz" 'BEGIN {
  printf "%-10s %12s %16s\n", "", "mean time", "peak memory"
  printf "%-10s %10.3f s %13.1f MB\n", "unpacker", tu, mu / 1024
  printf "%-10s %10.3f s %13.1f MB\n", "7zz x", ts, ms / 1024
  printf "%-10s %12.2f %16.2f\n", "ratio", tu / ts, mu / ms
}'
rm -rf "$work/out-unpacker" "$work/out-7zz"
