#!/usr/bin/env bash
# Compares the payload reader with its peers, in paired runs (interleaved,
# medians), on this machine as it is (other work may run beside it):
#
# 1. Unpacking a whole payload of about 190 MB (three large incompressible
#    packages and about 2000 small text files) through the unpacker against
#    `7zz x` of the same archive: time ratio and peak memory of both. The
#    payload is made twice, with 7zz's default LZMA dictionary and with the
#    8 MiB dictionary of scripts/make-payload.sh. The unpacker's memory is
#    also given above its own baseline (the same program on an empty
#    payload), against its bound: the largest entry + 16 MiB.
# 2. The engine's start-up to its operation type (the engine driver on a
#    fresh copy of the demo machine) on a signed installer of about 400 MB
#    against `sha256sum` of the same file.
#
#   bench/payload-bench.sh [runs]      (default 5 runs each)
#
# The release build lies outside the source tree: $BRELT_BENCH_BUILD, else a
# folder under the temporary folder. Each ratio is printed on a line of its own.
set -euo pipefail
# The usual soft limit of open files: the unpacker must place its 2000 files
# within it, not only on machines that raised it.
ulimit -Sn 1024
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
source "$source_dir/bench/release-build.sh"
release_build "${TMPDIR:-/tmp}/brelt-bench-$(id -u)" payload_unpack_all engine_driver sample_installer brelt-sign
tool="$build/bench/payload_unpack_all"
driver="$build/tests/driver/engine_driver"
work="$build/payload-bench"
rm -rf "$work"
mkdir -p "$work"

# One run: "<microseconds> <peak KiB> <CPU seconds>"; the output folder is
# removed first.
measure() {
  local out="$1"
  shift
  rm -rf "$out"
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f '%M %U %S' -o "$work/peak" "$@" >/dev/null 2>"$work/stderr" || {
    echo "payload-bench.sh: failed: $*" >&2
    cat "$work/stderr" >&2
    exit 1
  }
  end=$(date +%s%N)
  echo "$(((end - start) / 1000)) $(tail -1 "$work/peak" | awk '{print $1, $2 + $3}')"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# --- 1. Whole-payload extraction -------------------------------------------
content="$work/content"
mkdir -p "$content/Installer/Teasers"
for p in App Driver Runtime; do
  mkdir -p "$content/Packages/$p/Setup"
  head -c 62M /dev/urandom >"$content/Packages/$p/Setup/$p.msi"
done
awk 'BEGIN { for (i = 1; i <= 200000; i++) print "teaser and translation text line " i }' >"$work/text"
(cd "$content/Installer/Teasers" && split -b 4096 -a 4 -d "$work/text" teaser_)
rm "$work/text"
largest=$(find "$content" -type f -printf '%s\n' | sort -n | tail -1)
head -c 1M /dev/urandom >"$work/image.bin"
mkdir -p "$work/empty-content"
: >"$work/empty-content/empty.txt"
"$source_dir/scripts/make-payload.sh" --image "$work/image.bin" --content "$work/empty-content" \
  --output "$work/Empty.exe"
"$source_dir/scripts/make-payload.sh" --image "$work/image.bin" --content "$content" \
  --output "$work/Setup-8m.exe" --archive "$work/payload-8m.7z"
# 7zz's own default dictionary: a later -m0 would keep the script's d=8m, so
# this archive is made here, with the script's other switches.
(cd "$content" && 7zz a -t7z -m0=LZMA -ms=off -mf=off -bd -bso0 -bsp0 "$work/payload-default.7z" .)
{
  cat "$work/image.bin"
  printf 'Ipaster\266\174\236\260\025\072\311\041\101'
  cat "$work/payload-default.7z"
} >"$work/Setup-default.exe"
rm -rf "$content"
files=$(7zz l "$work/payload-8m.7z" | tail -1 | awk '{print $5}')
echo "payload: $(du -m "$work/Setup-8m.exe" | cut -f1) MB, $files files, largest $((largest / 1048576)) MiB"

baseline=()
for ((i = 0; i < runs; i++)); do
  read -r _ kib _ < <(measure "$work/out-empty" "$tool" "$work/Empty.exe" "$work/out-empty")
  baseline+=("$kib")
done
base_kib=$(printf '%s\n' "${baseline[@]}" | median)

for dictionary in default 8m; do
  program="$work/Setup-$dictionary.exe"
  archive="$work/payload-$dictionary.7z"
  : >"$work/pairs"
  for ((i = 0; i < runs; i++)); do
    # Alternate which one goes first, so neither always finds a warmer cache.
    if ((i % 2 == 0)); then
      read -r tu mu cu < <(measure "$work/out-unpacker" "$tool" "$program" "$work/out-unpacker")
      read -r ts ms cs < <(measure "$work/out-7zz" 7zz x -y -bso0 -bsp0 -o"$work/out-7zz" "$archive")
    else
      read -r ts ms cs < <(measure "$work/out-7zz" 7zz x -y -bso0 -bsp0 -o"$work/out-7zz" "$archive")
      read -r tu mu cu < <(measure "$work/out-unpacker" "$tool" "$program" "$work/out-unpacker")
    fi
    echo "$tu $ts $mu $ms $cu $cs" >>"$work/pairs"
  done
  # The unpacker writes files only (no empty folders) plus the payload-free
  # program; everything else must be the same.
  find "$work/out-7zz" -type d -empty -delete
  diff -r "$work/out-7zz" "$work/out-unpacker" --exclude Installer.exe >/dev/null || {
    echo "payload-bench.sh: outputs differ ($dictionary dictionary)" >&2
    exit 1
  }
  rm -rf "$work/out-unpacker" "$work/out-7zz"
  t_u=$(awk '{print $1 / 1e6}' "$work/pairs" | median)
  t_s=$(awk '{print $2 / 1e6}' "$work/pairs" | median)
  ratio=$(awk '{print $1 / $2}' "$work/pairs" | median)
  m_u=$(awk '{print $3}' "$work/pairs" | median)
  m_s=$(awk '{print $4}' "$work/pairs" | median)
  c_u=$(awk '{print $5}' "$work/pairs" | median)
  c_s=$(awk '{print $6}' "$work/pairs" | median)
  awk -v d="$dictionary" -v tu="$t_u" -v ts="$t_s" -v r="$ratio" -v mu="$m_u" -v ms="$m_s" -v b="$base_kib" \
    -v l="$largest" -v cu="$c_u" -v cs="$c_s" 'BEGIN {
    printf "%s dictionary: unpacker %.3f s (CPU %.2f s), %.1f MiB peak; 7zz x %.3f s (CPU %.2f s), %.1f MiB peak (medians of %d pairs)\n",
      d, tu, cu, mu / 1024, ts, cs, ms / 1024, '"$runs"'
    printf "ratio time unpacker / 7zz x, %s dictionary: %.2f\n", d, r
    printf "ratio peak memory unpacker / 7zz x, %s dictionary: %.2f\n", d, mu / ms
    printf "peak memory above the baseline of %.1f MiB, %s dictionary: %.1f MiB (bound: largest entry + 16 MiB = %.1f MiB)\n",
      b / 1024, d, (mu - b) / 1024, l / 1048576 + 16
  }'
done
rm -f "$work"/Setup-*.exe "$work"/payload-*.7z

# --- 2. Start-up to the operation type -------------------------------------
sample="$build/demo/SampleInstaller.exe"
pki="$build/demo/pki"
marker='\x49\x70\x61\x73\x74\x65\x72\xB6\x7C\x9E\xB0\x15\x3A\xC9\x21\x41'
at=$(LC_ALL=C grep -obUaP "$marker" "$sample" | head -1 | cut -d: -f1)
head -c "$at" "$sample" >"$work/sample-image.bin"
tail -c +"$((at + 17))" "$sample" >"$work/sample-payload.7z"
mkdir -p "$work/sample"
# The signature trailer behind the archive draws a warning; the files come out.
7zz x -y -bso0 -bsp0 -bse0 -o"$work/sample" "$work/sample-payload.7z" || true
[ -f "$work/sample/Installer/Configuration.icf" ] || { echo "payload-bench.sh: sample payload not read" >&2; exit 1; }
mkdir -p "$work/sample/Packages/Big/Setup"
head -c 400M /dev/urandom >"$work/sample/Packages/Big/Setup/Big.msi"
"$source_dir/scripts/make-payload.sh" --image "$work/sample-image.bin" --content "$work/sample" \
  --output "$work/Big.exe"
rm -rf "$work/sample" "$work/sample-payload.7z"
"$build/Platform/tools/brelt-sign" --key "$pki/signer.key.pem" --cert "$pki/signer.crt.pem" \
  --chain "$pki/intermediate.crt.pem" "$work/Big.exe"
echo "signed installer: $(du -m "$work/Big.exe" | cut -f1) MB"

fresh_machine() {
  rm -rf "$work/machine"
  cp -a "$build/demo/machine" "$work/machine"
}
fresh_machine
BRELT_MACHINE_ROOT="$work/machine" QT_QPA_PLATFORM=offscreen "$driver" "$work/Big.exe" /L=1031 >"$work/driver.out" \
  2>"$work/driver.err"
grep -q '"operationOffered"' "$work/driver.out" || { echo "payload-bench.sh: the engine offered no operation" >&2; exit 1; }
: >"$work/pairs"
for ((i = 0; i < runs; i++)); do
  fresh_machine
  read -r th _ _ < <(measure "$work/none" sha256sum "$work/Big.exe")
  read -r te _ _ < <(measure "$work/none" env BRELT_MACHINE_ROOT="$work/machine" QT_QPA_PLATFORM=offscreen \
    "$driver" "$work/Big.exe" /L=1031)
  echo "$te $th" >>"$work/pairs"
done
t_e=$(awk '{print $1 / 1e6}' "$work/pairs" | median)
t_h=$(awk '{print $2 / 1e6}' "$work/pairs" | median)
ratio=$(awk '{print $1 / $2}' "$work/pairs" | median)
awk -v te="$t_e" -v th="$t_h" -v r="$ratio" 'BEGIN {
  printf "start-up to the operation type %.3f s; sha256sum %.3f s (medians of '"$runs"' pairs)\n", te, th
  printf "ratio start-up / sha256sum: %.2f\n", r
}'
rm -rf "$work"
