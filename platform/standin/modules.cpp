// Module handles: the address a module is loaded at, as on Windows. LoadLibraryA and FreeLibrary
// sit on dlopen and dlclose; KVR_DLL_ENTRY in the module supplies its DllMain calls.
#include "platform/win32.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <climits>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "standins/common/unload_owned.h"

namespace {

// dlopen handles of the modules LoadLibraryA loaded, one per call still to be freed.
struct LoadedModules {
    std::mutex lock;
    std::map<HMODULE, std::vector<void*>> handles;
};

UnloadOwned<LoadedModules> ownedModules;

LoadedModules& loadedModules() {
    return ownedModules.get();
}

HMODULE moduleOfLoaded(void* handle) {
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) {
        return nullptr;
    }
    return KvrModuleHandleOf(map->l_ld);
}

std::string programDirectory() {
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) {
        return std::string();
    }
    std::string program(path, static_cast<size_t>(length));
    return program.substr(0, program.find_last_of('/') + 1);
}

// As on Windows, a bare file name is looked for beside the program first.
void* openModule(const std::string& fileName) {
    std::string directory = programDirectory();
    if (fileName.find('/') == std::string::npos && !directory.empty()) {
        std::string besideProgram = directory + fileName;
        if (access(besideProgram.c_str(), F_OK) == 0) {
            return dlopen(besideProgram.c_str(), RTLD_NOW | RTLD_LOCAL);
        }
    }
    return dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* dlopenHandleOf(HMODULE module) {
    LoadedModules& modules = loadedModules();
    std::lock_guard<std::mutex> guard(modules.lock);
    auto found = modules.handles.find(module);
    if (found == modules.handles.end() || found->second.empty()) {
        return nullptr;
    }
    return found->second.back();
}

} // namespace

HINSTANCE KvrModuleHandleOf(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) {
        return nullptr;
    }
    return static_cast<HINSTANCE>(info.dli_fbase);
}

HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName) {
    if (moduleName != nullptr) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    // The program headers lie inside the program's own mapping.
    return KvrModuleHandleOf(reinterpret_cast<const void*>(getauxval(AT_PHDR)));
}

HMODULE WINAPI LoadLibraryA(LPCSTR fileName) {
    if (fileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    void* handle = openModule(fileName);
    HMODULE module = handle != nullptr ? moduleOfLoaded(handle) : nullptr;
    if (module == nullptr) {
        if (handle != nullptr) {
            dlclose(handle);
        }
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    LoadedModules& modules = loadedModules();
    std::lock_guard<std::mutex> guard(modules.lock);
    modules.handles[module].push_back(handle);
    return module;
}

BOOL WINAPI FreeLibrary(HMODULE module) {
    void* handle = nullptr;
    {
        LoadedModules& modules = loadedModules();
        std::lock_guard<std::mutex> guard(modules.lock);
        auto found = modules.handles.find(module);
        if (found == modules.handles.end()) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return FALSE;
        }
        handle = found->second.back();
        found->second.pop_back();
        if (found->second.empty()) {
            modules.handles.erase(found);
        }
    }
    // Outside the lock: the module's DllMain may load or free others while it unloads.
    return dlclose(handle) == 0 ? TRUE : FALSE;
}

FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR procName) {
    void* handle = dlopenHandleOf(module);
    void* symbol = handle != nullptr ? dlsym(handle, procName) : nullptr;
    if (symbol == nullptr) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(symbol);
}
