#!/usr/bin/env bash
# Installs the Debian packages both builds need (skipped when all are present).
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config googletest libgtest-dev libfftw3-dev
          g++-mingw-w64-i686-posix binutils-mingw-w64-i686 wine wine32:i386)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo dpkg --add-architecture i386
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
