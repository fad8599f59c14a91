#!/bin/bash
# Builds every program of fuzz/ with clang in build/fuzz: the fuzz targets,
# with AddressSanitizer and UBSan, and the seed-corpus makers, which nothing
# runs but which are built all the same so that a change that breaks them is
# seen (the core's tests, which this configuration has too, are built by the
# sanitizer build). Then runs each fuzz target in turn for a bounded time on a
# copy of its seed corpus. The stage takes FUZZ_TOTAL_SECONDS (160 by default)
# shared evenly among the targets; FUZZ_SECONDS sets the time of each target
# instead. Exits non-zero when an input crashes, leaks, hangs or trips a
# sanitizer or a check of its target; the input is kept in
# build/fuzz/artifacts.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/fuzz"

# Every fuzz target, as in fuzz/CMakeLists.txt: <name>_fuzz runs on the seed
# corpus fuzz/corpus/<name>.
targets=(native_reader settings_file room_presets document_open dxf_reader trl_reader jwc_reader jww_reader
    parts_scan image_cache)

total="${FUZZ_TOTAL_SECONDS:-160}"
seconds="${FUZZ_SECONDS:-$((total / ${#targets[@]}))}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQUENDOL_BUILD_GUI=OFF -DQUENDOL_BUILD_BENCH=OFF -DQUENDOL_BUILD_FUZZ=ON
cmake --build "$build" --target fuzz/all -j "$(nproc)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/artifacts"

for name in "${targets[@]}"; do
    cp -rL "$root/fuzz/corpus/$name" "$work/$name"
    echo "== Fuzzing $name for ${seconds} s"
    "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$build/artifacts/" "$work/$name"
done
