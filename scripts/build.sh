#!/usr/bin/env bash
# Configures and builds into the folder given as first argument (default: build);
# any further arguments go to cmake's configure step. With
# QUILLNEST_WARNINGS_AS_ERRORS=ON in the environment (CI) every warning fails the build.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_COMPILE_WARNING_AS_ERROR="${QUILLNEST_WARNINGS_AS_ERRORS:-OFF}" "$@" >/dev/null
cmake --build "$dir"
