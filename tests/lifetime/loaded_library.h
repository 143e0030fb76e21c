// A library loaded by file name from the program's folder, as a host loads a plug-in, and
// unloaded when this object goes.
#pragma once

#include <string>

namespace lifetime {

class LoadedLibrary {
public:
    explicit LoadedLibrary(const std::string& fileName);
    ~LoadedLibrary() { unload(); }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    void* symbol(const char* name) const;
    // True once the library was unloaded, now or before.
    bool unload();

private:
    void* handle_ = nullptr;
};

// A function another library already loaded into the process exports; null when that library
// is not loaded. The library's load count stays as it was.
void* exportedBy(const std::string& fileName, const char* name);

} // namespace lifetime
