#!/usr/bin/env bash
# Splits a program into what ships and its symbols: the program without its
# debug information, and a debug file beside it that the program names, so
# that a debugger started on the program (or on an installer made from it in
# the same folder) finds the symbols.
#
#   strip-program.sh --objcopy PROGRAM --input FILE --output FILE --symbols FILE
#
# --objcopy  the objcopy of the tool chain
# --input    the program as linked, with its debug information
# --output   the stripped program
# --symbols  the debug file; the stripped program names it by its file name
#            and checksum, so it keeps this name and stays in that folder
set -euo pipefail

objcopy="" input="" output="" symbols=""
while [ $# -gt 0 ]; do
  case "$1" in
    --objcopy) objcopy="$2"; shift 2 ;;
    --input) input="$2"; shift 2 ;;
    --output) output="$2"; shift 2 ;;
    --symbols) symbols="$2"; shift 2 ;;
    *) echo "strip-program.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
for value in "$objcopy" "$input" "$output" "$symbols"; do
  if [ -z "$value" ]; then
    echo "usage: strip-program.sh --objcopy PROGRAM --input FILE --output FILE --symbols FILE" >&2
    exit 2
  fi
done

# The link names the debug file by its own name: made under that name in a
# private folder, both files then replace the old ones.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
name="$(basename "$symbols")"
"$objcopy" --only-keep-debug "$input" "$work/$name"
"$objcopy" --strip-debug --add-gnu-debuglink="$work/$name" "$input" "$work/program"
mkdir -p "$(dirname "$output")" "$(dirname "$symbols")"
cp "$work/$name" "$symbols.tmp"
mv "$symbols.tmp" "$symbols"
cp -p "$work/program" "$output.tmp"
mv "$output.tmp" "$output"
