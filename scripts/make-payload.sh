#!/usr/bin/env bash
# Assembles an installer program with its payload:
#   program image + 16-byte marker + 7z archive of a content folder.
#
#   make-payload.sh --image FILE --content DIR --output FILE [--archive FILE]
#                   [--sevenzip-option OPTION]...
#
# The content folder is copied to a staging folder first; every "*.wxs" in it
# becomes an MSI package of the same name beside it (wixl, run in the source's
# folder so that relative File sources resolve), and the WiX source itself is
# left out. The archive is made with `7zz a -t7z -m0=LZMA:d=8m -ms=off -mf=off`:
# LZMA with an 8 MiB dictionary, one block per file and no filter in front of
# programs, so extracting one entry decodes that entry only, through a small
# dictionary, and the installer's own reader reads every block.
# --archive keeps a copy of the bare archive (benchmarks compare against it);
# --sevenzip-option adds a switch to 7zz (tests use -mhc=off to reach the
# archive's header).
set -euo pipefail

image="" content="" output="" keep_archive=""
extra=()
while [ $# -gt 0 ]; do
  case "$1" in
    --image) image="$2"; shift 2 ;;
    --content) content="$2"; shift 2 ;;
    --output) output="$2"; shift 2 ;;
    --archive) keep_archive="$2"; shift 2 ;;
    --sevenzip-option) extra+=("$2"); shift 2 ;;
    *) echo "make-payload.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
if [ -z "$image" ] || [ -z "$content" ] || [ -z "$output" ]; then
  echo "usage: make-payload.sh --image FILE --content DIR --output FILE [--archive FILE]" >&2
  exit 2
fi
[ -f "$image" ] || { echo "make-payload.sh: no image $image" >&2; exit 1; }
[ -d "$content" ] || { echo "make-payload.sh: no content folder $content" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/stage"
cp -a "$content/." "$work/stage/"

while IFS= read -r -d '' wxs; do
  folder="$(dirname "$wxs")"
  name="$(basename "$wxs" .wxs)"
  (cd "$folder" && wixl -o "$name.msi" "$name.wxs")
  rm -f "$wxs"
done < <(find "$work/stage" -name '*.wxs' -print0)

(cd "$work/stage" && 7zz a -t7z -m0=LZMA:d=8m -ms=off -mf=off ${extra[@]+"${extra[@]}"} -bd -bso0 -bsp0 "$work/payload.7z" .)

# The marker: 49 70 61 73 74 65 72 B6 7C 9E B0 15 3A C9 21 41.
{
  cat "$image"
  printf 'Ipaster\266\174\236\260\025\072\311\041\101'
  cat "$work/payload.7z"
} > "$output.tmp"
mv "$output.tmp" "$output"
chmod +x "$output"
if [ -n "$keep_archive" ]; then
  cp "$work/payload.7z" "$keep_archive"
fi
