#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/soak.h"

const char kSoakUsage[] =
    "usage: kvrhost soak [--seconds N] [--plugins DIR] [--settings FILE] [PLUGIN...]\n"
    "\n"
    "  soak   loads each PLUGIN (freshdev, legacydev, skarn, or a path; default: all three from\n"
    "         DIR, beside kvrhost by default) into this process and runs it for N seconds\n"
    "         (default 10): host threads log in and out, watch live, write and read back\n"
    "         settings and search, while stand-in threads raise stamped events and alarms.\n"
    "         The host callback checks each event arrived once and intact. Prints operations\n"
    "         and events per second, what was lost, duplicated or corrupted, and resident\n"
    "         memory at start and end; exits 1 when anything was lost, duplicated or\n"
    "         corrupted, or an operation failed. Accounts come from FILE (default: demo.ini\n"
    "         beside kvrhost)\n";

namespace {

constexpr long kLongestSoak = 7 * 24 * 3600;

bool readSeconds(const char* text, int* seconds) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > kLongestSoak) {
        return false;
    }
    *seconds = int(value);
    return true;
}

} // namespace

bool parseSoakOptions(int argc, char** argv, int first, SoakOptions* options, std::string* reason) {
    for (int i = first; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--help" || argument == "-h") {
            options->helpWanted = true;
        } else if (argument == "--seconds" && hasValue) {
            if (!readSeconds(argv[++i], &options->seconds)) {
                *reason = std::string("--seconds takes a whole number from 1 to ") +
                          std::to_string(kLongestSoak) + ", not " + argv[i];
                return false;
            }
        } else if (argument == "--plugins" && hasValue) {
            options->pluginDirectory = argv[++i];
        } else if (argument == "--settings" && hasValue) {
            options->settingsFile = argv[++i];
        } else if (argument == "--seconds" || argument == "--plugins" || argument == "--settings") {
            *reason = argument + " needs a value";
            return false;
        } else if (argument.size() > 1 && argument[0] == '-') {
            *reason = "unknown soak option " + argument;
            return false;
        } else {
            options->plugins.push_back(argument);
        }
    }
    return true;
}

int runSoakCommand(int argc, char** argv, int first, const std::string& toolDirectory) {
    SoakOptions options;
    options.pluginDirectory = toolDirectory;
    std::string reason;
    if (!parseSoakOptions(argc, argv, first, &options, &reason)) {
        std::fprintf(stderr, "kvrhost: %s\n%s", reason.c_str(), kSoakUsage);
        return 2;
    }
    if (options.helpWanted) {
        std::printf("%s", kSoakUsage);
        return 0;
    }
    if (options.settingsFile.empty()) {
        options.settingsFile = toolDirectory + "/demo.ini";
    }
    return runSoak(options);
}
