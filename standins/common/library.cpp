#include "standins/common/library.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// Names the world file a library starts with instead of the built-in one.
constexpr const char* kWorldVariable = "KVR_WORLD";

constexpr int64_t kSdkVersion = 0x00010000; // 1.0

struct StateAnswer {
    const char* function;
    int64_t (*answer)(Library& library);
};

// Plain calls that end what their first argument names, when the world answers them.
struct EndingCall {
    const char* function;
    void (Device::*end)(long handle);
};

const EndingCall kEndingCalls[] = {
    {"KvrNetLogout", &Device::endSession},
    {"KvrNetFindFileClose", &Device::endSearch},
    {"KvrNetFindLogClose", &Device::endSearch},
};

const StateAnswer kStateAnswers[] = {
    {"KvrNetGetLastError", [](Library& library) { return int64_t(library.device.lastError()); }},
    {"KvrNetGetSdkVersion", [](Library&) { return kSdkVersion; }},
    {"KvrPlayGetSdkVersion", [](Library&) { return kSdkVersion; }},
};

bool readFile(const char* path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

// False with the reason, naming the file and for a fault its line, when the file is no world.
bool worldFromFile(const char* path, World& world, std::string& reason) {
    std::string text;
    if (!readFile(path, text)) {
        reason = std::string("cannot read the world file ") + path;
        return false;
    }
    std::string error;
    if (!parseWorld(text, world, error)) {
        reason = std::string("world file ") + path + ", " + error;
        return false;
    }
    return true;
}

World builtInWorld(const char* library) {
    World world;
    std::string error;
    if (!parseWorld(kDefaultWorldText, world, error)) {
        std::fprintf(stderr, "%s stand-in: built-in world, %s\n", library, error.c_str());
    }
    return world;
}

// A world the environment names but that cannot be read ends the process: going on with the
// built-in world would test other devices than the user asked for. The first stand-in to start
// stops the process, so its message is the only one. No destructor runs: another library's
// thread may still be running.
World startupWorld(const char* library) {
    World world = builtInWorld(library);
    const char* path = std::getenv(kWorldVariable);
    std::string reason;
    if (path != nullptr && *path != '\0' && !worldFromFile(path, world, reason)) {
        std::fprintf(stderr, "%s stand-in: %s: %s\n", library, kWorldVariable, reason.c_str());
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
    return world;
}

} // namespace

Library::Library(const char* libraryName, Generation generation, const char* const* functions,
                 size_t count)
    : name(libraryName), device(generation, startupWorld(libraryName)),
      functions_(functions, functions + count) {}

Library::~Library() {
    hold.release();
    notifier.stop();
}

bool Library::hasFunction(const std::string& function) const {
    for (const std::string& known : functions_) {
        if (known == function) {
            return true;
        }
    }
    return false;
}

void Library::reset() {
    hold.release();
    notifier.holdClock(false);
    notifier.cancel();
    log.clear();
    log.keep(true);
    script.clear();
    device.restart();
}

bool Library::loadWorldFile(const char* path) {
    World world = builtInWorld(name);
    std::string reason;
    if (path != nullptr && !worldFromFile(path, world, reason)) {
        std::fprintf(stderr, "%s stand-in: %s\n", name, reason.c_str());
        return false;
    }
    device.useWorld(std::move(world));
    return true;
}

bool Library::loadWorldText(const std::string& text, const std::string& origin) {
    World world;
    std::string error;
    if (!parseWorld(text, world, error)) {
        std::fprintf(stderr, "%s stand-in: %s, %s\n", name, origin.c_str(), error.c_str());
        return false;
    }
    device.useWorld(std::move(world));
    return true;
}

Answer beginCall(Library& library, CallRecord call, size_t* index) {
    const char* function = call.function;
    const size_t logged = library.log.append(std::move(call));
    if (index != nullptr) {
        *index = logged;
    }
    Answer answer = library.script.take(function);
    library.hold.pass(function);
    return answer;
}

int64_t defaultAnswer(Library& library, const char* function, const std::vector<LoggedArg>& args,
                      bool returnsHandle) {
    for (const EndingCall& ending : kEndingCalls) {
        if (std::strcmp(ending.function, function) == 0 && !args.empty()) {
            (library.device.*ending.end)(long(args[0].integer));
        }
    }
    for (const StateAnswer& entry : kStateAnswers) {
        if (std::strcmp(entry.function, function) == 0) {
            return entry.answer(library);
        }
    }
    return returnsHandle ? library.device.nextHandle() : 1;
}
