#!/usr/bin/env bash
# The signed sample and three signed variants of it whose payload carries
# hostile content, each installed through the wizard by keys on an Xvfb
# server of the script's own (release build):
#   teasers    teaser texts with markup, a right-to-left override and 5,000
#              characters, and teaser pictures of 16000 x 16000 pixels in
#              files of 1 MB;
#   licence    a licence of 20 MB in one paragraph;
#   name       the product's name, in the English translation, with markup,
#              an <img> of /dev/zero and a right-to-left override.
# For each it prints the seconds to the first page, the longest wait for a
# page after the keys that lead to it (the wait of the progress page for the
# installation aside), the whole run and the peak resident memory of the
# installer. Goals: every page within 3 s, at most 400 MiB, and the variants
# about as fast and as small as the sample itself.
#
#   bench/hostile-sample-bench.sh
#
# The release build lies outside the source tree: $BRELT_BENCH_BUILD, else a
# folder under the temporary folder.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
source "$source_dir/bench/release-build.sh"
release_build "${TMPDIR:-/tmp}/brelt-bench-$(id -u)" sample_installer brelt-sign

work="$(mktemp -d)"
export BRELT_MACHINE_OWNER_PID=$$
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
server_pid=$!
read -r -t 20 display_number <&3
export DISPLAY=":$display_number"
unset WAYLAND_DISPLAY
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
timed_pid=""
cleanup() {
  [ -n "$timed_pid" ] && kill "$timed_pid" 2>/dev/null || true
  kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

sample="$build/demo/SampleInstaller.exe"
pki="$build/demo/pki"
fresh_machine() {
  rm -rf "$work/machine"
  cp -a "$build/demo/machine" "$work/machine"
  export BRELT_MACHINE_ROOT="$work/machine"
}

# The sample's payload as files, through the program's own unpack option.
fresh_machine
QT_QPA_PLATFORM=offscreen "$sample" "/U=$work/content" >"$work/unpack.log" 2>&1 ||
  { echo "hostile-sample-bench: the sample did not unpack:" >&2; cat "$work/unpack.log" >&2; exit 1; }
mv "$work/content/Installer.exe" "$work/image.exe"

# variant NAME: the content in $work/NAME, changed by the caller, signed.
variant() {
  "$source_dir/scripts/make-payload.sh" --image "$work/image.exe" --content "$work/$1" --output "$work/$1.exe"
  "$build/Platform/tools/brelt-sign" --key "$pki/signer.key.pem" --cert "$pki/signer.crt.pem" \
    --chain "$pki/intermediate.crt.pem" "$work/$1.exe"
  chmod +x "$work/$1.exe"
}

cp -a "$work/content" "$work/teasers"
python3 - "$work/teasers/Installer/Teasers" <<'EOF'
import struct, sys, zlib
folder = sys.argv[1]
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
def huge_png(width, height):
    packer = zlib.compressobj(9)
    row = bytes(1 + width * 4)
    data = b"".join(packer.compress(row) for _ in range(height)) + packer.flush()
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b"")
picture = huge_png(16000, 16000)
for name in ("Teaser2.png", "Teaser2_rtl.png"):
    open(f"{folder}/{name}", "wb").write(picture)
text = ('<b>Beta</b> &quot;teaser&quot; \u202eDorod 2.5.14;<img src="/dev/zero"> '
        '<a href="file:///etc/passwd">read me</a> ' + "W" * 5000)
lines = "".join(f"{language} {text}\r\n" for language in (1033, 1031, 1036, 1040, 1034, 1025, 1037))
open(f"{folder}/Teaser3.txt", "wb").write(b"\xef\xbb\xbf" + lines.encode("utf-8"))
EOF
variant teasers

cp -a "$work/content" "$work/licence"
python3 - "$work/licence/Installer/Eula/Eula_eng-us.htm" <<'EOF'
import sys
words = b"These terms are long. " * (20 * 1024 * 1024 // 22 + 1)
open(sys.argv[1], "wb").write(b"<html><body><p>" + words + b"</p></body></html>")
EOF
variant licence

cp -a "$work/content" "$work/name"
python3 - "$source_dir/demo/translations/installer_2_5_eng-us.ts" "$work/name.ts" <<'EOF'
import html, sys
name = '<b>Beta</b> &quot;Dorod&quot; <img src="/dev/zero"> \u202eSuite'
text = open(sys.argv[1], encoding="utf-8").read()
source = "<source>Brelt Dorod</source>\n        <translation>Brelt Dorod</translation>"
assert source in text
text = text.replace(source, "<source>Brelt Dorod</source>\n        <translation>%s</translation>" % html.escape(name))
open(sys.argv[2], "w", encoding="utf-8").write(text)
EOF
"$(command -v lrelease || echo /usr/lib/qt5/bin/lrelease)" -silent "$work/name.ts" -qm "$work/name/Installer/Language/installer_2_5_eng-us.qm"
variant name

source "$source_dir/scripts/wizard-keys.sh"
now_ms() { date +%s%3N; }

# run INSTALLER: one first installation through the wizard; prints
# "first-page-s longest-page-s whole-s peak-kB".
run() {
  fresh_machine
  rm -rf "$work/pages"
  local started longest=0 first=0 number=1 sent waited
  started=$(now_ms)
  sent=$started
  BRELT_PAGE_PICTURES="$work/pages" QT_QPA_PLATFORM=xcb /usr/bin/time -f '%e %M' -o "$work/time" "$1" \
    >"$work/run.log" 2>&1 &
  timed_pid=$!
  while wizard_next_picture "$work/pages" "$number" "$timed_pid" 60000 0.01; do
    waited=$(($(now_ms) - sent))
    [ "$number" = 1 ] && first=$waited
    case "$picture" in
      *-CFinishPage.png) ;; # after the installation
      *) [ "$waited" -gt "$longest" ] && longest=$waited ;;
    esac
    case "$picture" in
      *-CLanguagePage.png | *-CSelectionPage.png | *-CFinishPage.png) wizard_keys 60 Return ;;
      *-CLicensePage.png) wizard_keys 60 shift+Tab shift+Tab space ;;
      *-CProgressPage.png) ;;
      *) echo "hostile-sample-bench: unexpected page $picture" >&2; kill "$timed_pid"; exit 1 ;;
    esac
    sent=$(now_ms)
    number=$((number + 1))
  done
  wait "$timed_pid" || { echo "hostile-sample-bench: the installer failed" >&2; tail -n 20 "$work/run.log" >&2; exit 1; }
  timed_pid=""
  ls "$work/pages" | grep -q CFinishPage || { echo "hostile-sample-bench: no finish page" >&2; exit 1; }
  read -r whole peak <"$work/time"
  awk -v f="$first" -v l="$longest" -v w="$whole" -v p="$peak" 'BEGIN { printf "%.2f %.2f %.2f %d\n", f / 1000, l / 1000, w, p }'
}

echo "load before: $(uptime)"
printf '%-9s %12s %14s %9s %10s\n' sample "first page" "longest page" whole "peak"
for kind in sample teasers licence name; do
  installer="$work/$kind.exe"
  [ "$kind" = sample ] && installer="$sample"
  read -r first longest whole peak < <(run "$installer")
  printf '%-9s %10.2f s %12.2f s %7.2f s %6d MiB\n' "$kind" "$first" "$longest" "$whole" $((peak / 1024))
done
echo "load after:  $(uptime)"
