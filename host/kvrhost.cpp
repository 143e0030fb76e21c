// kvrhost: a command-line host that loads device plug-ins by path and drives them.
#include <cstdio>
#include <cstring>
#include <string>

#include "contract/device_plugin.h"
#include "host/demo_settings.h"
#include "host/freshdev_tour.h"
#include "host/plugin_loader.h"

namespace {

const char kUsage[] =
    "usage: kvrhost demo [--plugins DIR] [--settings FILE]\n"
    "       kvrhost info PLUGIN\n"
    "\n"
    "  demo   loads the plug-ins from DIR (default: beside kvrhost; freshdev so far) and tours\n"
    "         them against the simulated devices, showing what the device side saw; the\n"
    "         account it logs in with comes from FILE (default: demo.ini beside kvrhost)\n"
    "  info   loads one plug-in by path and prints its class and the sizes of its tables\n";

std::string directoryOf(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

int runDemo(int argc, char** argv, const std::string& toolDirectory) {
    std::string plugins = toolDirectory;
    std::string settings = toolDirectory + "/demo.ini";
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--plugins") == 0 && i + 1 < argc) {
            plugins = argv[++i];
        } else if (std::strcmp(argv[i], "--settings") == 0 && i + 1 < argc) {
            settings = argv[++i];
        } else {
            std::fprintf(stderr, "kvrhost: unknown demo option %s\n%s", argv[i], kUsage);
            return 2;
        }
    }
    RecorderAccount account;
    std::string reason;
    if (!readRecorderAccount(settings, "new-recorder", &account, &reason)) {
        std::fprintf(stderr, "kvrhost: %s\n", reason.c_str());
        return 1;
    }
    return tourFreshdev(plugins + "/" + pluginFileName("freshdev"), account) ? 0 : 1;
}

int runInfo(const std::string& path) {
    LoadedPlugin loaded(path);
    if (!loaded.ok()) {
        std::fprintf(stderr, "kvrhost: %s\n", loaded.error().c_str());
        return 1;
    }
    DevicePlugin& plugin = loaded.plugin();
    long ddns = 0, properties = 0, ntp = 0;
    plugin.GetDDNS(ddns);
    plugin.GetDDNSProperty(properties);
    plugin.GetNTP(ntp);
    std::printf("%s: class %s\n", path.c_str(), loaded.className().c_str());
    std::printf("  sub-streams: %s; DDNS providers %ld, DDNS properties %ld, NTP servers %ld\n",
                plugin.IsSurportSubStream() ? "yes" : "no", ddns, properties, ntp);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "demo") {
        return runDemo(argc, argv, directoryOf(argv[0]));
    }
    if (command == "info" && argc == 3) {
        return runInfo(argv[2]);
    }
    if (command == "--help" || command == "-h") {
        std::printf("%s", kUsage);
        return 0;
    }
    std::fprintf(stderr, "%s", kUsage);
    return 2;
}
