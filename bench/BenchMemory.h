#pragma once

#include <cstdio>

// The process's resident memory as the kernel counts it, in MiB: what it
// holds now and the most it held since the peak was last reset.
namespace BenchMemory {

struct Resident
{
    double now = 0, peak = 0;
};

inline Resident resident()
{
    Resident r;
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return r;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        long kib = 0;
        if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1)
            r.now = kib / 1024.0;
        else if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            r.peak = kib / 1024.0;
    }
    std::fclose(status);
    return r;
}

// From here on the peak counts from what is resident now.
inline bool resetPeak()
{
    FILE *refs = std::fopen("/proc/self/clear_refs", "w");
    if (!refs)
        return false;
    const bool ok = std::fputs("5", refs) >= 0;
    return std::fclose(refs) == 0 && ok;
}

} // namespace BenchMemory
