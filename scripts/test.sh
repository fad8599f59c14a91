#!/bin/bash
# Installs what is missing, builds everything and runs every test:
#   1. the core library and its tests under AddressSanitizer and UBSan,
#   2. the file readers under libFuzzer for a bounded time (scripts/fuzz.sh:
#      FUZZ_TOTAL_SECONDS, 120 by default, shared among the targets),
#   3. the view's test program under ThreadSanitizer, for the repaint in
#      bands on several threads (the CTest label tsan; that target alone,
#      some 15 CPU minutes),
#   4. the whole program and all tests (the CTest summary closes the output).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

jobs=$(nproc)
export CTEST_OUTPUT_ON_FAILURE=1

echo "== Core library under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DQUENDOL_SANITIZE=ON -DQUENDOL_BUILD_GUI=OFF -DQUENDOL_BUILD_BENCH=OFF
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/asan -j "$jobs" --timeout 600

echo "== Fuzzing"
./scripts/fuzz.sh

echo "== The repaint in bands under ThreadSanitizer"
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUENDOL_THREAD_SANITIZE=ON -DQUENDOL_BUILD_BENCH=OFF
cmake --build build/tsan -j "$jobs" --target test_view
ctest --test-dir build/tsan -L tsan -j "$jobs" --timeout 600

echo "== Program and all tests"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$jobs"
ctest --test-dir build/release -j "$jobs" --timeout 600
