#!/bin/bash
# Builds the fuzz targets with clang, AddressSanitizer and UBSan in build/fuzz
# and runs the native reader's target and the document's opening, each for a
# bounded time (FUZZ_SECONDS, 60 by default) on a copy of the seed corpus.
# Exits non-zero when an input crashes, leaks, hangs or trips a sanitizer; the
# input is kept in build/fuzz/artifacts.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/fuzz"
seconds="${FUZZ_SECONDS:-60}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQUENDOL_BUILD_GUI=OFF -DQUENDOL_BUILD_BENCH=OFF -DQUENDOL_BUILD_FUZZ=ON
cmake --build "$build" --target native_reader_fuzz document_open_fuzz -j "$(nproc)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$root/fuzz/corpus/native_reader" "$work/corpus"
cp -r "$root/fuzz/corpus/native_reader" "$work/document_corpus"
mkdir -p "$build/artifacts"

echo "== Fuzzing the native drawing reader for ${seconds} s"
"$build/fuzz/native_reader_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/artifacts/" "$work/corpus"

echo "== Fuzzing the document's opening and saving for ${seconds} s"
"$build/fuzz/document_open_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/artifacts/" "$work/document_corpus"
