// Prints the version resource of each file named, as Windows reads it from the file:
//   <file>: product "<ProductName>", version "<FileVersion>", fixed <a.b.c.d>,
//           description "<FileDescription>"
// A file without a resource prints "<file>: no version resource". Exits 1 when a file has none.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The string of the resource's first language and code page, or "" when it has none.
std::string stringValue(const std::vector<char>& resource, const char* name) {
    struct Translation {
        WORD language;
        WORD codePage;
    };
    void* translations = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(resource.data(), "\\VarFileInfo\\Translation", &translations, &length) ||
        length < sizeof(Translation)) {
        return "";
    }
    const Translation* first = static_cast<const Translation*>(translations);
    char path[128];
    std::snprintf(path, sizeof path, "\\StringFileInfo\\%04x%04x\\%s", first->language,
                  first->codePage, name);
    void* value = nullptr;
    if (!VerQueryValueA(resource.data(), path, &value, &length) || length == 0) {
        return "";
    }
    // The length counts the terminating zero.
    return std::string(static_cast<const char*>(value), length - 1);
}

bool printVersion(const char* file) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(file, &ignored);
    std::vector<char> resource(size);
    if (size == 0 || !GetFileVersionInfoA(file, 0, size, resource.data())) {
        std::printf("%s: no version resource\n", file);
        return false;
    }
    void* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(resource.data(), "\\", &fixed, &length) ||
        length < sizeof(VS_FIXEDFILEINFO)) {
        std::printf("%s: no fixed version\n", file);
        return false;
    }
    const VS_FIXEDFILEINFO* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
    std::printf("%s: product \"%s\", version \"%s\", fixed %lu.%lu.%lu.%lu, description \"%s\"\n",
                file, stringValue(resource, "ProductName").c_str(),
                stringValue(resource, "FileVersion").c_str(),
                static_cast<unsigned long>(HIWORD(info->dwFileVersionMS)),
                static_cast<unsigned long>(LOWORD(info->dwFileVersionMS)),
                static_cast<unsigned long>(HIWORD(info->dwFileVersionLS)),
                static_cast<unsigned long>(LOWORD(info->dwFileVersionLS)),
                stringValue(resource, "FileDescription").c_str());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    bool all = true;
    for (int i = 1; i < argc; ++i) {
        all = printVersion(argv[i]) && all;
    }
    return all ? 0 : 1;
}
