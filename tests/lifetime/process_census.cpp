#include "tests/lifetime/process_census.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dirent.h>

#include <fstream>
#endif

namespace lifetime {

#if defined(_WIN32)

int threadCount() {
    return -1;
}

int descriptorCount() {
    DWORD count = 0;
    return GetProcessHandleCount(GetCurrentProcess(), &count) ? int(count) : -1;
}

bool isMapped(const std::string& fileName) {
    return GetModuleHandleA(fileName.c_str()) != nullptr;
}

#else

namespace {

int entriesIn(const char* folder) {
    DIR* directory = opendir(folder);
    if (directory == nullptr) {
        return -1;
    }
    int count = 0;
    while (dirent* entry = readdir(directory)) {
        count += entry->d_name[0] != '.' ? 1 : 0;
    }
    closedir(directory);
    return count;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

int threadCount() {
    return entriesIn("/proc/self/task");
}

// The listing's own descriptor is not counted.
int descriptorCount() {
    return entriesIn("/proc/self/fd") - 1;
}

bool isMapped(const std::string& fileName) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (endsWith(line, "/" + fileName)) {
            return true;
        }
    }
    return false;
}

#endif

} // namespace lifetime
