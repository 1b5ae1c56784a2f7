#!/usr/bin/env bash
# Runs every test of every build (the Windows build under Wine).  Prints the
# time of each build's tests.
set -euo pipefail
cd "$(dirname "$0")/.."
export WINEDEBUG=-all
status=0
start=$SECONDS
for preset in linux linux-asan linux-tsan win32; do
  echo "== tests of the $preset build"
  phase=$SECONDS
  ctest --preset "$preset" || status=1
  echo "== tests of $preset: $((SECONDS - phase)) s"
done
echo "== tests: $((SECONDS - start)) s"
exit $status
