#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need.
# Quiet and quick when everything is present; refreshes the package lists
# only when something has to be installed.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config lld
  qtbase5-dev qtbase5-private-dev qttools5-dev-tools qttranslations5-l10n python3
  liblzma-dev
  libmsi-dev wixl msitools
  7zip
  libssl-dev openssl
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool libxcb1-dev
  clang-14 libclang-rt-14-dev
  ccache hyperfine time curl
  librsvg2-bin fonts-open-sans fonts-roboto-unhinted fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
