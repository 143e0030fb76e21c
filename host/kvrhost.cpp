// kvrhost: a command-line host that loads device plug-ins by path and drives them.
#include <cstdio>
#include <cstring>
#include <string>

#include "contract/device_plugin.h"
#include "host/cloud_tour.h"
#include "host/config_command.h"
#include "host/demo_settings.h"
#include "host/freshdev_tour.h"
#include "host/legacydev_tour.h"
#include "host/plugin_loader.h"
#include "host/soak.h"

namespace {

const char kUsage[] =
    "usage: kvrhost demo [--plugins DIR] [--settings FILE]\n"
    "       kvrhost info PLUGIN\n"
    "       kvrhost config get PLUGIN COMMAND [--channel N] [--plugins DIR] [--settings FILE]\n"
    "                          [--length N]\n"
    "       kvrhost config set PLUGIN COMMAND field=value... [--channel N] [--plugins DIR]\n"
    "                          [--settings FILE]\n"
    "       kvrhost soak [--seconds N] [--plugins DIR] [--settings FILE] [PLUGIN...]\n"
    "\n"
    "  demo   loads freshdev and legacydev from DIR (default: beside kvrhost) and tours each\n"
    "         against its simulated recorder, new generation then old: login, PTZ, searches,\n"
    "         an event, a change of network settings, and what the device side saw; then skarn\n"
    "         against the simulated cloud: login, the camera list, a live view, a camera's\n"
    "         month calendar, account checks, an alarm and what the core saw. A missing\n"
    "         plug-in or a failed step fails the demo. The accounts, one per recorder\n"
    "         generation, the cloud's and a camera's, come from FILE (default: demo.ini beside\n"
    "         kvrhost)\n"
    "  info   loads one plug-in by path and prints its class and the sizes of its tables\n"
    "  config logs in through PLUGIN (freshdev or legacydev) to its generation's recorder of\n"
    "         FILE and reads one configuration COMMAND, a code (0x1008, 4104) or its name\n"
    "         (KVR_NET_CFG_NETWORK), on channel N (default 0), printing it field by field;\n"
    "         set reads it, applies the settings, writes it and reads it back, marking the\n"
    "         changed fields with *. Settings: wCfg72=8080, dwCfg78=0x10001, szCfg8=10.0.0.5,\n"
    "         byCfg4[3]=1, struCfgEntry4[2].wEntry0=5, a block as hex digits. A command\n"
    "         without a record (0x101B) is read as N bytes (--length, default 64)\n"
    "  soak   runs plug-ins side by side for N seconds and checks every event (soak --help)\n";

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
    RecorderAccount newAccount;
    RecorderAccount oldAccount;
    RecorderAccount cloudAccount;
    CloudCameraSettings camera;
    std::string reason;
    if (!readRecorderAccount(settings, "new-recorder", &newAccount, &reason) ||
        !readRecorderAccount(settings, "old-recorder", &oldAccount, &reason) ||
        !readCloudAccount(settings, &cloudAccount, &reason) ||
        !readCloudCamera(settings, &camera, &reason)) {
        std::fprintf(stderr, "kvrhost: %s\n", reason.c_str());
        return 1;
    }
    // Each generation is toured even when the other fails, so one run shows every fault.
    const bool fresh = tourFreshdev(plugins + "/" + pluginFileName("freshdev"), newAccount);
    std::printf("\n");
    const bool legacy = tourLegacydev(plugins + "/" + pluginFileName("legacydev"), oldAccount);
    std::printf("\n");
    const bool cloud = tourCloud(plugins + "/" + pluginFileName("skarn"), cloudAccount, camera);
    return fresh && legacy && cloud ? 0 : 1;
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
    if (command == "config") {
        return runConfig(argc, argv, directoryOf(argv[0]), kUsage);
    }
    if (command == "soak") {
        return runSoakCommand(argc, argv, 2, directoryOf(argv[0]));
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
