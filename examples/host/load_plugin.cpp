// Loads each device plug-in named on the command line, as a host does: load the library by
// path, construct the object through CreateDevicePlugin, use it, delete it through the interface,
// then unload the library.
//   load_plugin PLUGIN_FILE...
// The plug-in finds its vendor libraries beside it (or, for the simulators, on the search path).
#include <cstdio>

#include "contract/interface/device_plugin.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

using CreateFunction = DevicePlugin* (*)();
using ClassNameFunction = const char* (*)();

#if defined(_WIN32)
void* openLibrary(const char* path) {
    return LoadLibraryA(path);
}
void* findFunction(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}
void closeLibrary(void* library) {
    FreeLibrary(static_cast<HMODULE>(library));
}
#else
// RTLD_LOCAL: each plug-in keeps its own symbols, as separate DLLs do.
void* openLibrary(const char* path) {
    return dlopen(path, RTLD_NOW | RTLD_LOCAL);
}
void* findFunction(void* library, const char* name) {
    return dlsym(library, name);
}
void closeLibrary(void* library) {
    dlclose(library);
}
#endif

bool showPlugin(const char* path) {
    void* library = openLibrary(path);
    if (library == nullptr) {
        std::fprintf(stderr, "load_plugin: cannot load %s\n", path);
        return false;
    }
    auto create = reinterpret_cast<CreateFunction>(findFunction(library, "CreateDevicePlugin"));
    auto className =
        reinterpret_cast<ClassNameFunction>(findFunction(library, "DevicePluginClassName"));
    if (create == nullptr || className == nullptr) {
        std::fprintf(stderr, "load_plugin: %s is not a device plug-in\n", path);
        closeLibrary(library);
        return false;
    }
    DevicePlugin* device = create(); // starts the vendor libraries
    std::printf("%s: class %s, sub-streams %s\n", path, className(),
                device->IsSurportSubStream() ? "yes" : "no");
    delete device; // stops them, before the library goes
    closeLibrary(library);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: load_plugin PLUGIN_FILE...\n");
        return 2;
    }
    bool shown = true;
    for (int i = 1; i < argc; ++i) {
        shown = showPlugin(argv[i]) && shown;
    }
    return shown ? 0 : 1;
}
