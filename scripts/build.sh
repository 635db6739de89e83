#!/usr/bin/env bash
# Builds the served tree and the launcher: build/linux/lavora and, with --windows, build/windows/Lavora.exe.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

node tools/build-www.mjs build/www

cmake -S . -B build/linux -G Ninja -DCMAKE_BUILD_TYPE=Release -DLAVORA_TESTS=ON >/dev/null
cmake --build build/linux -j "$jobs"

if [ "${1:-}" = "--windows" ]; then
  cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DLAVORA_TESTS=ON >/dev/null
  cmake --build build/windows -j "$jobs"
fi
