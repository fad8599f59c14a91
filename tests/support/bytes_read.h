// The bytes this process has read so far, as the system counts them: what a
// reader really took from its files, whatever it kept of them.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

inline std::uint64_t BytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string field;
    std::uint64_t value = 0;
    while (io >> field >> value)
        if (field == "rchar:") return value;
    return 0;
}
