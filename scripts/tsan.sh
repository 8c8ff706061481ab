#!/usr/bin/env bash
# Builds the tests of the open document's session and recovery copies with
# ThreadSanitizer, in build-tsan/, and runs them through CTest: the copies
# are written on a thread of their own, and nothing it reads may be written
# meanwhile by the program's thread. Fails on any report.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dir="$here/build-tsan"
tests=(tst_document_session tst_document_lifecycle tst_recovery)
"$here/scripts/deps.sh"
cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DQUILLNEST_BENCH=OFF -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread \
  -DCMAKE_COMPILE_WARNING_AS_ERROR="${QUILLNEST_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build "$dir" --target "${tests[@]}"
# Qt itself is not instrumented, so two of its own ways are not ours to judge:
# - its pool hands tasks over, and its wait conditions end, through memory
#   that only Qt's code touches (and so do Qt Gui's image threads): accesses
#   made inside uninstrumented libraries are left out; ours are all checked;
# - QProcess starts a program in a way that leaves the sanitizer believing the
#   test itself was forked, and it would then refuse any new thread.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ignore_noninstrumented_modules=1 die_after_fork=0"
cd "$dir"
ctest --output-on-failure --timeout 300 -R "^($(IFS='|'; echo "${tests[*]}"))\$"
