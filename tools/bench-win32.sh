#!/usr/bin/env bash
# Benchmark of the Windows DLL under Wine beside FFTW 3.3.10 built for x87.
#
# FFTW is a benchmark-only dependency: its source comes from Debian's source
# package fftw3, is built here for i686 MinGW with x87 code only (static
# libraries, double and single precision) into build/fftw-x87/, and is linked
# only into the benchmark program, never into the library.  The apt source
# entry lives in a private folder under build/fftw-x87/apt, so the machine's own
# package lists stay untouched.
#
# Usage: bash tools/bench-win32.sh [benchmark options, e.g. --only Hartley --pc 64]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
work=$root/build/fftw-x87
prefix=$work/install
jobs=${ZDT_BENCH_JOBS:-6}
version=3.3.10

if [ ! -f "$prefix/lib/libfftw3.a" ] || [ ! -f "$prefix/lib/libfftw3f.a" ]; then
  # 1. The source, through apt with a private source entry and private lists.
  if [ ! -f "$work/src/fftw-$version/configure" ]; then
    apt=$work/apt
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$work/src"
    cat > "$apt/sources.list.d/fftw3-source.sources" <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
    opts=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
          -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
    apt-get "${opts[@]}" update -q
    (cd "$work/src" && apt-get "${opts[@]}" source --download-only "fftw3=$version-1")
    tar -xzf "$work/src/fftw3_$version.orig.tar.gz" -C "$work/src"
  fi
  # 2. Static libraries for i686 MinGW, x87 arithmetic only (no SSE, no SIMD codelets).
  flags="-O3 -march=i686 -mtune=generic -mfpmath=387 -mno-sse -mno-sse2 -mno-mmx -fomit-frame-pointer -fstrict-aliasing"
  for precision in double float; do
    b=$work/build-$precision
    extra=()
    [ "$precision" = float ] && extra=(--enable-float)
    mkdir -p "$b"
    echo "building FFTW $version ($precision precision, x87) in $b (log: $b.log)"
    if ! (cd "$b" && "$work/src/fftw-$version/configure" -q --host=i686-w64-mingw32 --prefix="$prefix" \
            --enable-static --disable-shared --disable-fortran --disable-threads --disable-doc \
            "${extra[@]}" CC=i686-w64-mingw32-gcc-posix CFLAGS="$flags" \
          && make -s -j "$jobs" && make -s install) > "$b.log" 2>&1; then
      echo "the FFTW build failed; see $b.log" >&2
      exit 1
    fi
  done
fi

# 3. The 32-bit Windows benchmark program, in the win32 build tree beside the DLL.
cmake --preset win32 -DZDT_FFTW_X87_DIR="$prefix" >/dev/null
cmake --build --preset win32 -j "$jobs" --target zdtk_bench

# 4. One process under Wine times the DLL and FFTW on the same inputs.
export WINEDEBUG=-all
cd "$root/build/win32/bin"
wine ./zdtk_bench.exe "$@"
