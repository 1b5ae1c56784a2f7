#!/usr/bin/env bash
# Builds every target: the 32-bit Windows DLLs (x87, stdcall) and the native
# Linux libraries, plus the Linux sanitizer builds the test command runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)
for preset in linux win32 linux-asan linux-tsan; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done
