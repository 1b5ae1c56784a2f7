#!/usr/bin/env bash
# Runs every test of every build (the Windows build under Wine).
set -euo pipefail
cd "$(dirname "$0")/.."
export WINEDEBUG=-all
status=0
for preset in linux linux-asan linux-tsan win32; do
  echo "== tests of the $preset build"
  ctest --preset "$preset" || status=1
done
exit $status
