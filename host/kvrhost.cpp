// kvrhost: a command-line host that loads device plug-ins by path and drives them.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <string>

#include "contract/interface/device_plugin.h"
#include "host/config/config_command.h"
#include "host/conformance/conformance_command.h"
#include "host/plugin_argument.h"
#include "host/plugin_loader.h"
#include "host/soak/soak.h"
#include "host/tours/cloud_tour.h"
#include "host/tours/demo_settings.h"
#include "host/tours/freshdev_tour.h"
#include "host/tours/legacydev_tour.h"
#include "host/world_command.h"
#include "kvr_version.h"
#include "standins/world/generated_world.h"

namespace {

// One text for the PLUGIN arguments of info, config, conformance and soak, so that they describe
// it alike.
const char kPluginHelp[] =
    "a plug-in by name (freshdev, legacydev, skarn: found in --plugins) or by path";

// Shown as the footer of the demo command's help. The adjacent literals join without a separator,
// so each piece but the last carries its own trailing space.
const char kDemoHelp[] =
    "Loads freshdev and legacydev and tours each against its simulated recorder, new generation "
    "then old: login, PTZ, searches, an event, a change of network settings, and what the device "
    "side saw; then skarn against the simulated cloud: login, the camera list, a live view, a "
    "camera's month calendar, account checks, an alarm and what the core saw. A missing plug-in "
    "or a failed step fails the demo. The accounts, one per recorder generation, the cloud's and "
    "a camera's, come from the settings file.";

const char kConfigGetHelp[] =
    "Logs in through PLUGIN (freshdev or legacydev) to its generation's recorder of the settings "
    "file and reads one configuration COMMAND, a code (0x1008, 4104) or its name "
    "(KVR_NET_CFG_NETWORK), printing it field by field. A command without a record (0x101B) is "
    "read as --length bytes.";

const char kConfigSetHelp[] =
    "Reads one configuration COMMAND through PLUGIN, applies each field=value, writes it and "
    "reads it back, marking the changed fields with *. Settings: wCfg72=8080, dwCfg78=0x10001, "
    "szCfg8=10.0.0.5, byCfg4[3]=1, struCfgEntry4[2].wEntry0=5, a block as hex digits.";

const char kSoakHelp[] =
    "Loads each PLUGIN (default: all three) into this process and runs them for the seconds "
    "given: host threads log in and out, watch live, write and read back settings and search, "
    "while stand-in threads raise stamped events and alarms, and the host callback checks that "
    "each arrived once and intact. Prints operations and events per second, what was lost, "
    "duplicated or corrupted, and resident memory at start and end. Exit status 1 when anything "
    "was lost, duplicated or corrupted, or an operation failed.";

const char kConformanceHelp[] =
    "Loads any DevicePlugin library and checks it against the contract, operation by operation: "
    "construction, deletion and the order in which it starts and stops its libraries; what "
    "every operation answers on a fresh object; whether each forwarded operation reaches its "
    "library unchanged (when the plug-in sits on this project's stand-in libraries); whether "
    "a null host record is refused without a library call. Each check runs in a child process, "
    "so a plug-in that crashes is reported, naming the operation. Exit status 0 when every "
    "check passes, 1 otherwise.";

#ifndef KVR_INSTALLED_PLUGINS
#define KVR_INSTALLED_PLUGINS "." // a build without the release's layout
#endif

// The result has no trailing separator, as callers append "/" themselves: "bin/kvrhost" gives
// "bin" and a bare "kvrhost" gives ".". For "/kvrhost" it is empty, and adding "/demo.ini" still
// names the root folder. Both kinds of slash count, so Windows paths split as well.
std::string directoryOf(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

struct DemoArguments {
    std::string pluginFolder;
    std::string settingsFile;
};

// Reads all the accounts before loading a plug-in, so a mistake in the settings file ends the demo
// with status 1 before a tour begins. The || chain stops at the first failed read, which leaves
// its message in reason.
int runDemo(const DemoArguments& arguments) {
    RecorderAccount newAccount;
    RecorderAccount oldAccount;
    RecorderAccount cloudAccount;
    CloudCameraSettings camera;
    std::string reason;
    const std::string& settings = arguments.settingsFile;
    if (!readRecorderAccount(settings, "new-recorder", &newAccount, &reason) ||
        !readRecorderAccount(settings, "old-recorder", &oldAccount, &reason) ||
        !readCloudAccount(settings, &cloudAccount, &reason) ||
        !readCloudCamera(settings, &camera, &reason)) {
        std::fprintf(stderr, "kvrhost: %s\n", reason.c_str());
        return 1;
    }
    const std::string& plugins = arguments.pluginFolder;
    // Each generation is toured even when the other fails, so one run shows every fault.
    const bool fresh = tourFreshdev(plugins + "/" + pluginFileName("freshdev"), newAccount);
    std::printf("\n");
    const bool legacy = tourLegacydev(plugins + "/" + pluginFileName("legacydev"), oldAccount);
    std::printf("\n");
    const bool cloud = tourCloud(plugins + "/" + pluginFileName("skarn"), cloudAccount, camera);
    // The three results are joined only here; calling the tours inside the && would skip those
    // after the first failure.
    return fresh && legacy && cloud ? 0 : 1;
}

// Needs no recorder account: it loads the plug-in and asks it for its tables without logging in.
int runInfo(const std::string& path) {
    LoadedPlugin loaded(path);
    if (!loaded.ok()) {
        std::fprintf(stderr, "kvrhost info: %s\n", loaded.error().c_str());
        return 1;
    }
    DevicePlugin& plugin = loaded.plugin();
    long ddns = 0, properties = 0, ntp = 0;
    // Each getter writes its row count through the reference; the returned tables are not used.
    plugin.GetDDNS(ddns);
    plugin.GetDDNSProperty(properties);
    plugin.GetNTP(ntp);
    std::printf("%s: class %s\n", path.c_str(), loaded.className().c_str());
    std::printf("  sub-streams: %s; DDNS providers %ld, DDNS properties %ld, NTP servers %ld\n",
                plugin.IsSurportSubStream() ? "yes" : "no", ddns, properties, ntp);
    return 0;
}

const char kWorldHelp[] =
    "Writes a world file for the stand-ins (docs/world-format.md) with N recorders of each "
    "generation, each at its own address, all taking the demo settings' accounts; the first of "
    "each generation is the demo's own, the networks and the cloud are the built-in world's. "
    "Name it in KVR_WORLD to run the demo, the soak or the recorder benchmarks against it.";

// Every argument a command line can give, filled by the parser.
struct Arguments {
    DemoArguments demo;
    // Shared by config's list, get and set, of which one command line reaches just one.
    ConfigArguments config;
    ConformanceArguments conformance;
    SoakOptions soak;
    WorldArguments world;
    // Filled by info, where it is a name or a path, and by the conformance child, where it is a
    // path that the parent has already resolved.
    std::string plugin;
    // The first check the conformance child runs: 0 at the first start, then one past the check in
    // which the previous child ended.
    unsigned long from = 0;
};

// The option keeps a reference to folder and writes it during the parse, so folder must outlive
// app.parse. capture_default_str copies the present value into the help, so the default must be
// assigned before this call.
void addPluginFolder(CLI::App& command, std::string& folder) {
    command.add_option("--plugins", folder, "the folder of plug-ins given by name")
        ->type_name("DIR")
        ->capture_default_str();
}

void addSettingsFile(CLI::App& command, std::string& file) {
    command.add_option("--settings", file, "the recorder and cloud accounts")
        ->type_name("FILE")
        ->capture_default_str();
}

// Adds what get and set have in common and returns the command, so the caller can add the rest.
// Both bind the same ConfigArguments, which works because config accepts just one subcommand per
// run.
CLI::App* addConfigGet(CLI::App& config, ConfigArguments& arguments, const char* name,
                       const char* help) {
    CLI::App* command = config.add_subcommand(name, help);
    command->add_option("PLUGIN", arguments.plugin, kPluginHelp)->required();
    command->add_option("COMMAND", arguments.command, "a code (0x1008) or its constant")
        ->required();
    command->add_option("--channel", arguments.channel, "the channel")
        ->type_name("N")
        ->capture_default_str();
    addPluginFolder(*command, arguments.pluginFolder);
    addSettingsFile(*command, arguments.settingsFile);
    return command;
}

// The command that the parser reached: "kvrhost config get".
std::string commandPath(const CLI::App& app) {
    // get_subcommands() without an argument returns the subcommands met in the parse, so the walk
    // ends at the last one recognised.
    std::string path = "kvrhost";
    const CLI::App* command = &app;
    while (!command->get_subcommands().empty()) {
        command = command->get_subcommands().front();
        path += " " + command->get_name();
    }
    return path;
}

// The innermost command that the parser reached.
const CLI::App& reachedCommand(const CLI::App& app) {
    const CLI::App* command = &app;
    while (!command->get_subcommands().empty()) {
        command = command->get_subcommands().front();
    }
    return *command;
}

// One line that names the command and what was wrong, and where the help is; status 2.
int usageError(const CLI::App& app, const CLI::ParseError& error) {
    const std::string path = commandPath(app);
    const CLI::App& command = reachedCommand(app);
    const std::vector<std::string> left = command.remaining();
    // An empty filter lists the defined subcommands, parsed or not, so this tells whether the
    // command is a group such as config or a leaf such as info.
    const bool wantsCommand = !command.get_subcommands({}).empty();
    // For "kvrhost config frob" the path is "kvrhost config" and the leftover word is frob, so the
    // message names an unknown command. A leftover that starts with a dash is taken for an option
    // and falls to the parser's own message.
    if (wantsCommand && !left.empty() && left.front().rfind("-", 0) != 0) {
        std::fprintf(stderr, "%s: unknown command '%s'\n", path.c_str(), left.front().c_str());
    } else if (wantsCommand && left.empty()) {
        std::fprintf(stderr, "%s: a command is needed\n", path.c_str());
    } else {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.what());
    }
    std::fprintf(stderr, "'%s --help' lists %s.\n", path.c_str(),
                 wantsCommand ? "the commands" : "its arguments");
    // Status 2 keeps a mistyped command line apart from the 1 that a failed demo or info returns.
    return 2;
}

int runKvrhost(int argc, char** argv) {
    const std::string toolDirectory = directoryOf(argv[0]);
    const std::string plugins = defaultPluginFolder(toolDirectory, KVR_INSTALLED_PLUGINS);
    Arguments arguments;
    // The demo, config and soak commands read the same settings file by default, each through its
    // own member. All defaults are set here, before the options capture them; a later change would
    // not reach the help.
    arguments.demo = {plugins, toolDirectory + "/demo.ini"};
    arguments.config.pluginFolder = plugins;
    arguments.config.settingsFile = toolDirectory + "/demo.ini";
    arguments.conformance.pluginFolder = plugins;
    arguments.soak.pluginDirectory = plugins;
    arguments.soak.settingsFile = toolDirectory + "/demo.ini";
    // Local because info has no argument struct; like arguments, it must live until the parse has
    // filled it and the command has read it.
    std::string infoFolder = plugins;

    CLI::App app("kvrhost: loads device plug-ins by name or path and drives them", "kvrhost");
    app.set_version_flag("--version", "kvrhost " KVRPLUGINS_VERSION);
    // Options are GNU-style everywhere: on Windows too, a path may start with '/' (Wine's do).
    app.allow_windows_style_options(false);
    // Exactly one command must be given. The dispatch at the end relies on this, as its last
    // return takes whatever no test matched for the conformance child.
    app.require_subcommand(1);

    CLI::App* demo = app.add_subcommand("demo", "tour the plug-ins against simulated devices");
    demo->footer(kDemoHelp);
    addPluginFolder(*demo, arguments.demo.pluginFolder);
    addSettingsFile(*demo, arguments.demo.settingsFile);

    CLI::App* info = app.add_subcommand("info", "print a plug-in's class and table sizes");
    info->add_option("PLUGIN", arguments.plugin, kPluginHelp)->required();
    addPluginFolder(*info, infoFolder);

    CLI::App* config = app.add_subcommand("config", "read or change a recorder's settings");
    // config is only a group: this makes list, get or set mandatory, so the dispatch need not test
    // config itself.
    config->require_subcommand(1);
    CLI::App* list = config->add_subcommand("list", "the commands a plug-in supports");
    list->add_option("PLUGIN", arguments.config.plugin, kPluginHelp)->required();
    addPluginFolder(*list, arguments.config.pluginFolder);
    CLI::App* get = addConfigGet(*config, arguments.config, "get", "read one command's record");
    get->footer(kConfigGetHelp);
    // The default appears here as plain text and is not captured, so it has to be kept in step
    // with ConfigArguments.
    get->add_option("--length", arguments.config.length,
                    "bytes of a command without a record (default 64)")
        ->type_name("N");
    CLI::App* set = addConfigGet(*config, arguments.config, "set", "change fields of a record");
    set->footer(kConfigSetHelp);
    set->add_option("SETTING", arguments.config.settings, "field=value, one or more")->required();

    CLI::App* conformance =
        app.add_subcommand("conformance", "check a plug-in against the contract");
    conformance->footer(kConformanceHelp);
    conformance->add_option("PLUGIN", arguments.conformance.plugin, kPluginHelp)->required();
    addPluginFolder(*conformance, arguments.conformance.pluginFolder);
    conformance
        ->add_option("--json", arguments.conformance.jsonFile,
                     "also write the report as JSON to FILE (- for standard output, "
                     "instead of the table)")
        ->type_name("FILE");

    CLI::App* soak = app.add_subcommand("soak", "run plug-ins side by side, checking every event");
    soak->footer(kSoakHelp);
    // Optional, unlike the other PLUGIN arguments: the help promises all three plug-ins when none
    // is named.
    soak->add_option("PLUGIN", arguments.soak.plugins, kPluginHelp);
    // The limits are checked during the parse, so 0 seconds ends as a usage error with status 2
    // and runSoak is not started.
    soak->add_option("--seconds", arguments.soak.seconds, "how long the soak runs")
        ->type_name("N")
        ->check(CLI::Range(1, kLongestSoakSeconds))
        ->capture_default_str();
    addPluginFolder(*soak, arguments.soak.pluginDirectory);
    addSettingsFile(*soak, arguments.soak.settingsFile);

    CLI::App* world = app.add_subcommand("world", "write a world file of many recorders");
    world->footer(kWorldHelp);
    // Both bounds of CLI::Range must have one type, hence size_t(1).
    world->add_option("--recorders", arguments.world.recorders, "recorders of each generation")
        ->type_name("N")
        ->required()
        ->check(CLI::Range(size_t(1), kMostGeneratedRecorders));
    world->add_option("--out", arguments.world.outFile, "the file to write (default: stdout)")
        ->type_name("FILE");

    // The conformance checks' child process: not for users, so not listed.
    CLI::App* probes = app.add_subcommand(kConformanceProbesCommand, "");
    probes->group("");
    probes->add_option("PATH", arguments.plugin)->required();
    probes->add_option("--from", arguments.from)->required();

    // CallForHelp and CallForVersion derive from ParseError, so they must be caught first;
    // app.exit prints the text asked for and returns 0, while the general handler would report
    // them as mistakes.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return app.exit(version);
    } catch (const CLI::ParseError& error) {
        return usageError(app, error);
    }

    if (*demo) {
        return runDemo(arguments.demo);
    }
    if (*info) {
        return runInfo(pluginPath(arguments.plugin, infoFolder));
    }
    if (*list) {
        return runConfigList(arguments.config.plugin, arguments.config.pluginFolder);
    }
    if (*get) {
        return runConfigGet(arguments.config);
    }
    if (*set) {
        return runConfigSet(arguments.config);
    }
    if (*conformance) {
        return runConformance(arguments.conformance);
    }
    if (*soak) {
        return runSoak(arguments.soak);
    }
    if (*world) {
        return runWorld(arguments.world);
    }
    // Only the conformance child is left. Its PATH goes on as it stands, since the parent resolved
    // it with pluginPath.
    return runConformanceProbes(arguments.plugin, arguments.from);
}

} // namespace

// Last stop for standard exceptions from the setup, the parse or a command. In the conformance
// child, one that escapes a check also ends here: the process returns 1 without an end line for
// that check, and the parent records the check as a crash.
int main(int argc, char** argv) {
    try {
        return runKvrhost(argc, argv);
    } catch (const std::exception& e) { // what the command line library or the tours may throw
        std::fprintf(stderr, "kvrhost: %s\n", e.what());
        return 1;
    }
}
