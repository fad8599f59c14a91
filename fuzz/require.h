// The check of the fuzz targets: a condition that fails stops the target as
// a crash, which libFuzzer reports with the input.
#pragma once

inline void Require(bool condition)
{
    if (!condition) __builtin_trap();
}
