#!/usr/bin/env bash
# Builds every target: the 32-bit Windows DLLs (x87, stdcall) and the native
# Linux libraries, plus the Linux sanitizer builds the test command runs.  The
# presets share one host generator (build/host-gen): the first build compiles
# it, the others only run it.  Prints the time of each phase.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
bash tools/install-deps.sh
echo "== packages: $((SECONDS - start)) s"
jobs=$(nproc)
for preset in linux win32 linux-asan linux-tsan; do
  phase=$SECONDS
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== build of $preset: $((SECONDS - phase)) s"
done
echo "== build: $((SECONDS - start)) s"
