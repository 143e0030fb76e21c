#include "host/plugin_loader.h"

#include "contract/interface/device_plugin.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace {

using Factory = DevicePlugin* (*)();
using ClassNameFunction = const char* (*)();

#if defined(_WIN32)
void* openLibrary(const std::string& path) {
    return LoadLibraryA(path.c_str());
}
void* findSymbol(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}
void closeLibrary(void* library) {
    FreeLibrary(static_cast<HMODULE>(library));
}
std::string lastLoadError() {
    return "LoadLibrary failed with error " + std::to_string(GetLastError());
}
#else
// RTLD_LOCAL: each plug-in keeps its own symbols, as separate DLLs do.
void* openLibrary(const std::string& path) {
    // RTLD_NOW binds function references at load time, so an unresolved one fails here with a
    // message instead of at its first call.
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}
void* findSymbol(void* library, const char* name) {
    return dlsym(library, name);
}
void closeLibrary(void* library) {
    dlclose(library);
}
std::string lastLoadError() {
    const char* error = dlerror();
    return error != nullptr ? error : "unknown error";
}
#endif

template <typename Function> Function symbolAs(void* library, const char* name) {
    return reinterpret_cast<Function>(findSymbol(library, name));
}

} // namespace

LoadedPlugin::LoadedPlugin(const std::string& path) {
    m_library = openLibrary(path);
    if (m_library == nullptr) {
        m_error = "cannot load " + path + ": " + lastLoadError();
        return;
    }
    Factory create = symbolAs<Factory>(m_library, "CreateDevicePlugin");
    ClassNameFunction nameOfClass = symbolAs<ClassNameFunction>(m_library, "DevicePluginClassName");
    if (create == nullptr || nameOfClass == nullptr) {
        m_error = path + " is not a device plug-in (no CreateDevicePlugin)";
        // m_library stays set, so the destructor still unloads a library that lacks the functions.
        return;
    }
    m_className = nameOfClass();
    m_plugin = create();
}

LoadedPlugin::~LoadedPlugin() {
    // The object's code lives in the library, so unloading first would leave this delete calling
    // into unmapped memory.
    delete m_plugin;
    if (m_library != nullptr) {
        closeLibrary(m_library);
    }
}

std::string pluginFileName(const std::string& name) {
#if defined(_WIN32)
    return name + ".dll";
#else
    return "lib" + name + ".so";
#endif
}

std::string programDirectory() {
    char path[4096] = "";
#if defined(_WIN32)
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof(path));
#else
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
#endif
    // A failed readlink gives -1, a failed GetModuleFileNameA gives 0, and a path it had to cut
    // gives the full buffer size.
    if (length <= 0 || size_t(length) >= sizeof(path)) {
        return ".";
    }
    // readlink writes no terminator; the byte held back from its buffer size leaves room for this
    // one.
    path[length] = 0;
    const std::string program(path);
    const size_t slash = program.find_last_of("/\\");
    return slash == std::string::npos ? "." : program.substr(0, slash);
}
