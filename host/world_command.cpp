#include "host/world_command.h"

#include <cstdio>

#include "standins/world/generated_world.h"

namespace {

bool writeAll(std::FILE* file, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

} // namespace

int runWorld(const WorldArguments& arguments) {
    const std::string text = generatedWorldText(arguments.recorders);
    if (arguments.outFile.empty()) {
        return writeAll(stdout, text) && std::fflush(stdout) == 0 ? 0 : 1;
    }
    std::FILE* file = std::fopen(arguments.outFile.c_str(), "wb");
    bool written = file != nullptr && writeAll(file, text);
    if (file != nullptr && std::fclose(file) != 0) {
        written = false;
    }
    if (!written) {
        std::fprintf(stderr, "kvrhost world: cannot write %s\n", arguments.outFile.c_str());
        return 1;
    }
    return 0;
}
