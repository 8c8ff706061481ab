#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
# Optional: a build folder name, then extra cmake options (used by .ci/run).
# The tests and benchmarks are built only here (BUILD_TESTING); ./run.sh builds the program alone.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/deps.sh"
dir="${1:-build}"
shift || true
"$here/scripts/build.sh" "$dir" -DBUILD_TESTING=ON "$@"
cd "$here/$dir"
ctest --output-on-failure --timeout 300
