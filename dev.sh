#!/usr/bin/env bash
# Three verbs for a fresh Debian 12 machine (as root or with sudo):
#   ./dev.sh run      install what is missing, build, start the program on the sample installation
#   ./dev.sh test     install what is missing, build, run every test
#   ./dev.sh package  install what is missing, build, make the Debian package in build/package/
set -euo pipefail
cd "$(dirname "$0")"

build_dir=build

build() {
  bash .ci/deps
  if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  ninja -C "$build_dir" -j2
}

case "${1:-}" in
  run)
    build
    exec "$build_dir/install-root/kordela"
    ;;
  test)
    build
    ctest --test-dir "$build_dir" --output-on-failure -j2
    ;;
  package)
    build
    cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$build_dir/package"
    ;;
  *)
    echo "usage: $0 run|test|package" >&2
    exit 2
    ;;
esac
