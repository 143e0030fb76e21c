#include "standins/common/library.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int64_t kSdkVersion = 0x00010000; // 1.0

// The answers are plain function pointers, so a lambda added to the table below must not capture
// anything.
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

} // namespace

// The environment is read while the device is being constructed, so KVR_WORLD must be set before
// then. The function names are copied, but name keeps the caller's pointer, whose text must
// outlive the library.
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
    World world = builtInWorld();
    std::string reason;
    if (path != nullptr && !readWorldFile(path, world, reason)) {
        std::fprintf(stderr, "%s stand-in: %s\n", name, reason.c_str());
        return false;
    }
    device.useWorld(std::move(world));
    return true;
}

bool Library::loadWorldText(const std::string& text, const std::string& origin) {
    // Parsing starts from an empty World here, while loadWorldFile hands the parser the built-in
    // one.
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
