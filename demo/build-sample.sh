#!/usr/bin/env bash
# Assembles and signs the sample installer and prepares the demo machine root.
#
#   build-sample.sh --image FILE --placeholder FILE --service FILE --sign-tool FILE
#                   --signer-md5 HEX --pki DIR --output FILE --machine-root DIR
#                   [--lrelease PROGRAM] [--cmd FILE --netsh FILE]
#
# --image        the program image in front of the payload
# --placeholder  the program copied under the name of every program the
#                payload carries that the sample has no real one of
# --service      the installer service (Platform/tools), carried signed as
#                "Installer/InstallerService.exe"
# --sign-tool    brelt-sign (Platform/tools)
# --signer-md5   the subject-name digest the demo signer must have
# --pki          where the demo's certificate authority and signer live
#                (made by make-demo-pki.sh when missing)
# --output       the signed installer
# --machine-root the demo machine: trust/roots gets the demo root; machine.ini
#                (a plain default machine) is written when missing
# --cmd, --netsh the machine's cmd and netsh stand-ins (Platform/tools), put in
#                its Windows/System32 folder
#
# The payload's content: demo/payload as it stands, with the texts that the
# configuration reader reads ("*.icf", package language texts) turned from
# UTF-8 into UTF-16LE with byte-order mark and CR LF; the translations of
# demo/translations made into .qm files by lrelease; the WiX sources of
# demo/packages built into MSI packages by wixl (64-bit when their components
# say Win64="yes"); the placeholder programs. scripts/make-payload.sh puts
# image, marker and archive together; brelt-sign signs the image alone and
# then the whole.
set -euo pipefail

demo="$(cd "$(dirname "$0")" && pwd)"
project="$(dirname "$demo")"

cmd_tool="" netsh_tool="" image="" placeholder="" service="" sign_tool="" signer_md5="" pki="" output="" machine="" lrelease="lrelease"
while [ $# -gt 0 ]; do
  case "$1" in
    --image) image="$2"; shift 2 ;;
    --placeholder) placeholder="$2"; shift 2 ;;
    --service) service="$2"; shift 2 ;;
    --sign-tool) sign_tool="$2"; shift 2 ;;
    --signer-md5) signer_md5="$2"; shift 2 ;;
    --pki) pki="$2"; shift 2 ;;
    --output) output="$2"; shift 2 ;;
    --machine-root) machine="$2"; shift 2 ;;
    --lrelease) lrelease="$2"; shift 2 ;;
    --cmd) cmd_tool="$2"; shift 2 ;;
    --netsh) netsh_tool="$2"; shift 2 ;;
    *) echo "build-sample.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
for value in "$image" "$placeholder" "$service" "$sign_tool" "$signer_md5" "$pki" "$output" "$machine"; do
  if [ -z "$value" ]; then
    echo "usage: build-sample.sh --image FILE --placeholder FILE --service FILE --sign-tool FILE --signer-md5 HEX" \
         "--pki DIR --output FILE --machine-root DIR [--lrelease PROGRAM]" >&2
    exit 2
  fi
done
for tool in wixl 7zz openssl iconv "$lrelease"; do
  command -v "$tool" >/dev/null || { echo "build-sample.sh: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

# Programs the payload carries that the sample has no real one of.
placeholders=(
  Installer/InstallerServiceExec.exe
  Installer/IsPinned.exe
  Installer/CommonCustomActions/CloseDorod.exe
  Installer/CommonCustomActions/CleanupDorod.exe
  Packages/CableDriver_x86/CustomActions/CableDriverSetup.exe
  Packages/CableDriver_x64/CustomActions/CableDriverSetup.exe
  Packages/IxoPlayer/CustomActions/RegisterIxoPlayer.exe
)

# The signer: its subject must give the digest that builds accept by default.
"$demo/make-demo-pki.sh" "$pki"
digest="$("$sign_tool" --cert "$pki/signer.crt.pem" --subject-md5)"
if [ "${digest,,}" != "${signer_md5,,}" ]; then
  echo "build-sample.sh: the demo signer's subject-name digest is $digest, not $signer_md5;" \
       "the subject in make-demo-pki.sh and BRELT_DEMO_SIGNER_MD5 in cmake/BreltDemoSigner.cmake" \
       "change together" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
stage="$work/content"
mkdir "$stage"
cp -a "$demo/payload/." "$stage/"

while IFS= read -r -d '' text; do
  if ! iconv -f UTF-8 -t LATIN1 "$text" >/dev/null 2>&1; then
    echo "build-sample.sh: ${text#"$stage"/} holds characters outside Latin-1, which the reader cannot keep" >&2
    exit 1
  fi
  { printf '\377\376'; sed 's/\r$//; s/$/\r/' "$text" | iconv -f UTF-8 -t UTF-16LE; } > "$text.utf16"
  mv "$text.utf16" "$text"
done < <(find "$stage" \( -name '*.icf' -o -path '*/Packages/*/Language/*.txt' \) -print0)

mkdir -p "$stage/Installer/Language"
for ts in "$demo"/translations/*.ts; do
  "$lrelease" -silent "$ts" -qm "$stage/Installer/Language/$(basename "$ts" .ts).qm"
done

for wxs in "$demo"/packages/*/*.wxs; do
  folder="$(dirname "$wxs")"
  name="$(basename "$wxs" .wxs)"
  setup="$stage/Packages/$(basename "$folder")/Setup"
  arch=()
  if grep -q 'Win64="yes"' "$wxs"; then arch=(-a x64); fi
  mkdir -p "$setup"
  # File sources are relative to the source's folder.
  (cd "$folder" && wixl ${arch[@]+"${arch[@]}"} -o "$setup/$name.msi" "$name.wxs")
done

for program in "${placeholders[@]}"; do
  mkdir -p "$stage/$(dirname "$program")"
  cp "$placeholder" "$stage/$program"
done

# The service runs as LocalSystem: the installer starts it only when its
# maker signed it.
cp "$service" "$stage/Installer/InstallerService.exe"
"$sign_tool" --key "$pki/signer.key.pem" --cert "$pki/signer.crt.pem" --chain "$pki/intermediate.crt.pem" \
  "$stage/Installer/InstallerService.exe"

# The image is signed on its own before the payload is appended, and the
# whole once more: the program that /UNPACK writes (the image cut before the
# marker) keeps a valid signature of its own.
cp "$image" "$work/image.exe"
"$sign_tool" --key "$pki/signer.key.pem" --cert "$pki/signer.crt.pem" --chain "$pki/intermediate.crt.pem" \
  "$work/image.exe"
"$project/scripts/make-payload.sh" --image "$work/image.exe" --content "$stage" --output "$work/installer.exe"
"$sign_tool" --key "$pki/signer.key.pem" --cert "$pki/signer.crt.pem" --chain "$pki/intermediate.crt.pem" \
  "$work/installer.exe"
mkdir -p "$(dirname "$output")"
cp "$work/installer.exe" "$output.tmp"
mv "$output.tmp" "$output"

mkdir -p "$machine/trust/roots"
cp "$pki/root.crt.pem" "$machine/trust/roots/BreltDemoRoot.pem"
if [ ! -f "$machine/machine.ini" ]; then
  cp "$demo/machine.ini" "$machine/machine.ini"
fi
# The system programs the installer runs.
if [ -n "$cmd_tool" ] && [ -n "$netsh_tool" ]; then
  mkdir -p "$machine/Windows/System32"
  cp "$cmd_tool" "$machine/Windows/System32/cmd.exe"
  cp "$netsh_tool" "$machine/Windows/System32/netsh.exe"
fi
# Kept as the user left it, but newer than its inputs for the build.
touch "$machine/machine.ini"

echo "sample installer: $output ($(stat -c %s "$output") bytes)"
echo "demo machine root: $machine"
