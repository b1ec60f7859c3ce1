#!/usr/bin/env bash
# Builds the program, its tests and the fuzz targets with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer in a second build folder,
# runs the whole ctest suite there and each fuzz target for a while.
#
#   tools/sanitizer_check.sh [build folder] [seconds per fuzz target]
#
# Default: build-asan/, 20 seconds. Any sanitizer report ends its program
# and fails the run (cmake/sanitizer_defaults.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build-asan}"
seconds="${2:-20}"
# The benchmarks measure nothing under the sanitizers: left out.
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
    -DKORDELA_SANITIZE=ON -DKORDELA_FUZZ=ON -DKORDELA_BENCH=OFF
fi
# Reports name their source lines through the symbolizer.
export ASAN_SYMBOLIZER_PATH
ASAN_SYMBOLIZER_PATH="$(command -v llvm-symbolizer-14)"
ninja -C "$build" -j2
ctest --test-dir "$build" --output-on-failure -j2
tools/fuzz.sh -t "$seconds" -b "$build"
