#include <cstdio>
#include <cstdlib>

#include "standins/world/default_world.h"
#include "standins/world/world.h"
#include "text/settings_text.h"

namespace {

// Names the world file the stand-ins start with instead of the built-in one.
constexpr const char* kWorldVariable = "KVR_WORLD";

World parsedBuiltInWorld() {
    World world;
    std::string error;
    if (!parseWorld(kDefaultWorldText, world, error)) {
        std::fprintf(stderr, "stand-ins: built-in world, %s\n", error.c_str());
    }
    return world;
}

// No destructor runs on the way out: another library's thread may still be running.
World namedOrBuiltInWorld(const char* library) {
    const char* path = std::getenv(kWorldVariable);
    if (path == nullptr || *path == '\0') {
        return builtInWorld();
    }
    World world;
    std::string reason;
    if (!readWorldFile(path, world, reason)) {
        std::fprintf(stderr, "%s stand-in: %s: %s\n", library, kWorldVariable, reason.c_str());
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
    return world;
}

} // namespace

bool readWorldFile(const char* path, World& world, std::string& reason) {
    std::string text;
    if (!readTextFile(path, &text)) {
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

const World& builtInWorld() {
    static const World world = parsedBuiltInWorld();
    return world;
}

const World& startupWorld(const char* library) {
    static const World world = namedOrBuiltInWorld(library);
    return world;
}
