#!/bin/bash
# Installs what is missing, builds everything and runs every test:
#   0. a check that every C++ file is formatted as .clang-format says
#      (scripts/check-format.sh),
#   1. the program, the benchmarks and every test program under
#      AddressSanitizer and UBSan (the benchmarks are built, not timed),
#   2. the fuzz targets and the seed-corpus makers built with clang, and the
#      file readers, the parts folder scan and the decoding of placed
#      pictures under libFuzzer for a bounded time (scripts/fuzz.sh:
#      FUZZ_TOTAL_SECONDS, 160 by default, shared among the targets),
#   3. the view's repaint in bands on several threads under ThreadSanitizer
#      (the CTest label tsan),
#   4. a check that the run left nothing in the checkout but build folders.
# Sources are compiled with precompiled system headers; a compiler cache
# (ccache) is used when present.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

jobs=$(nproc)
export CTEST_OUTPUT_ON_FAILURE=1

# What the checkout holds before the run, to compare with after it.
in_checkout() {
    git status --porcelain --ignored --untracked-files=all 2>/dev/null | grep -v '^!! build/' || true
}
before="$(in_checkout)"

echo "== The format of the C++ files"
./scripts/check-format.sh

echo "== Everything under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUENDOL_SANITIZE=ON \
    -DQUENDOL_BUILD_GUI=ON -DQUENDOL_BUILD_BENCH=ON
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0" \
    ctest --test-dir build/asan -j "$jobs" --timeout 900

echo "== Fuzzing"
./scripts/fuzz.sh

echo "== The repaint in bands under ThreadSanitizer"
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUENDOL_THREAD_SANITIZE=ON -DQUENDOL_BUILD_BENCH=OFF
cmake --build build/tsan -j "$jobs" --target test_view_bands
ctest --test-dir build/tsan -L tsan -j "$jobs" --timeout 600

echo "== Nothing left in the checkout"
after="$(in_checkout)"
if [ "$after" != "$before" ]; then
    echo "The run left files in the checkout (outside build/):"
    diff <(echo "$before") <(echo "$after") || true
    exit 1
fi
echo "The checkout is as it was."
