// Asks the processor to start fetching memory about to be read or written:
// a hint that changes no result, so that a walk over tables larger than the
// cache overlaps its waits. Nothing where the compiler offers no such hint.
#pragma once

inline void FetchToRead(const void* address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address, 0);
#else
    (void)address;
#endif
}

inline void FetchToWrite(const void* address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address, 1);
#else
    (void)address;
#endif
}
