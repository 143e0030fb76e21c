#include "tests/lifetime/loaded_library.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#endif

namespace lifetime {

#if defined(_WIN32)

LoadedLibrary::LoadedLibrary(const std::string& fileName)
    : handle_(LoadLibraryA(fileName.c_str())) {}

void* LoadedLibrary::symbol(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

bool LoadedLibrary::unload() {
    if (handle_ != nullptr && !FreeLibrary(static_cast<HMODULE>(handle_))) {
        return false;
    }
    handle_ = nullptr;
    return true;
}

void* exportedBy(const std::string& fileName, const char* name) {
    HMODULE module = GetModuleHandleA(fileName.c_str());
    return module != nullptr ? reinterpret_cast<void*>(GetProcAddress(module, name)) : nullptr;
}

#else

namespace {

std::string besideProgram(const std::string& fileName) {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) {
        return fileName;
    }
    const std::string program(path, size_t(length));
    return program.substr(0, program.find_last_of('/') + 1) + fileName;
}

} // namespace

// RTLD_LOCAL, as a host loads each plug-in.
LoadedLibrary::LoadedLibrary(const std::string& fileName)
    : handle_(dlopen(besideProgram(fileName).c_str(), RTLD_NOW | RTLD_LOCAL)) {}

void* LoadedLibrary::symbol(const char* name) const {
    return handle_ != nullptr ? dlsym(handle_, name) : nullptr;
}

bool LoadedLibrary::unload() {
    if (handle_ != nullptr && dlclose(handle_) != 0) {
        return false;
    }
    handle_ = nullptr;
    return true;
}

// RTLD_NOLOAD counts one more load of a loaded library, given back at once: the function stays
// valid as long as the plug-in holds the library.
void* exportedBy(const std::string& fileName, const char* name) {
    void* handle = dlopen(besideProgram(fileName).c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (handle == nullptr) {
        return nullptr;
    }
    void* function = dlsym(handle, name);
    dlclose(handle);
    return function;
}

#endif

} // namespace lifetime
