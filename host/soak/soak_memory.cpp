#include "host/soak/soak_memory.h"

#if defined(_WIN32)
#include <windows.h>
// windows.h first: psapi.h builds on its types.
#include <psapi.h>
#else
#include <cstdio>
#include <unistd.h>
#endif

#if defined(_WIN32)
long residentKiB() {
    PROCESS_MEMORY_COUNTERS counters;
    ZeroMemory(&counters, sizeof(counters));
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters))) {
        return -1;
    }
    return long(counters.WorkingSetSize / 1024);
}
#else
// The second number of /proc/self/statm: resident pages.
long residentKiB() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) {
        return -1;
    }
    long size = 0;
    long resident = -1;
    const int read = std::fscanf(statm, "%ld %ld", &size, &resident);
    std::fclose(statm);
    const long page = sysconf(_SC_PAGESIZE);
    if (read != 2 || resident < 0 || page <= 0) {
        return -1;
    }
    return resident * (page / 1024);
}
#endif
