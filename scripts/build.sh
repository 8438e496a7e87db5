#!/usr/bin/env bash
# Builds a CMake tree: scripts/build.sh [SOURCE_DIR] [BUILD_DIR]
# Configures only a new build folder; after that the build itself re-runs CMake
# when a list file or the set of sources changes, and rebuilds only what changed.
set -euo pipefail
SOURCE=${1:-.}
BUILD=${2:-build}
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$SOURCE" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD" --parallel "$(nproc)"
