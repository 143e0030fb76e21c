/*
 * Carries out the list, get and set configuration commands on a recorder plug-in loaded from its
 * library. Get and set share one path: the arguments are checked first, then the plug-in is
 * loaded, its support for the command is confirmed, the account is read and a login made, and the
 * record is exchanged before logging out. Bad arguments end with status 2, a failure after that
 * with 1. Listing needs the loaded plug-in but neither account nor login.
 */
#include "host/config/config_command.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "contract/interface/device_plugin.h"
#include "host/config/config_exchange.h"
#include "host/config/config_print.h"
#include "host/config/config_settings.h"
#include "host/plugin_argument.h"
#include "host/plugin_loader.h"
#include "host/table_printer.h"
#include "host/tours/demo_settings.h"
#include "host/tours/recorder_login.h"
#include "text/number_text.h"

namespace {

// The plug-ins that take configuration, known by their class: the generation each serves and
// its account's section.
struct RecorderPlugin {
    const char* className;
    const char* name;
    Generation generation;
    const char* section;
};

// The class name has to match the loaded plug-in's exactly. A new row also calls for a change to
// the message in recorderOf, which names the two plug-ins by hand.
const RecorderPlugin kRecorderPlugins[] = {
    {"CQuorvinNewDev", "freshdev", Generation::New, "new-recorder"},
    {"CQuorvinOldDev", "legacydev", Generation::Old, "old-recorder"},
};

// A command without a record hands over this many bytes unless --length says otherwise.
const unsigned long kDefaultPassThroughLength = 64;

// The label and the direction are set before readRequest runs, because it uses both. The command
// is null until readRequest finds it, and the later steps dereference it without a test. The
// length matters to a get alone, since a set is refused for a command without a record layout.
struct ConfigRequest {
    bool set = false;
    const char* label = ""; // "kvrhost config get", for messages
    const ConfigCommandLayout* command = nullptr;
    long channel = 0;
    unsigned long length = kDefaultPassThroughLength;
};

// The result points into the static table, so it stays valid after the loaded library is gone.
const RecorderPlugin* recorderPlugin(const std::string& className) {
    for (const RecorderPlugin& plugin : kRecorderPlugins) {
        if (className == plugin.className) {
            return &plugin;
        }
    }
    return nullptr;
}

// The commands a plug-in of this generation supports, in code order. The one place that asks
// the configuration tables what a generation has.
std::vector<const ConfigCommandLayout*> supportedCommands(Generation generation) {
    size_t count = 0;
    const ConfigCommandLayout* commands = configCommands(&count);
    std::vector<const ConfigCommandLayout*> supported;
    for (size_t i = 0; i < count; ++i) {
        // Either direction is enough to be listed, so a row may be for reading or writing alone.
        if (supportsConfig(commands[i], generation, kConfigRead) ||
            supportsConfig(commands[i], generation, kConfigWrite)) {
            supported.push_back(&commands[i]);
        }
    }
    return supported;
}

bool readNumberOption(const char* label, const char* option, const std::string& text,
                      unsigned long long largest, unsigned long long* value) {
    // The limit is tested after a successful parse, and the largest value itself is accepted.
    if (!parseUnsigned(text, value) || *value > largest) {
        std::fprintf(stderr, "%s: %s takes a number up to %llu, not %s\n", label, option, largest,
                     text.c_str());
        return false;
    }
    return true;
}

// Every setting tried on a scratch record, so that a bad one stops the command before any call.
bool settingsFit(const char* label, const ConfigCommandLayout& command,
                 const std::vector<std::string>& settings) {
    // Without a layout there is no field a setting could name, so the command is refused even when
    // no settings were given.
    if (command.layout == nullptr) {
        std::fprintf(stderr, "%s: %s has no fields to set\n", label, commandName(command).c_str());
        return false;
    }
    // All settings go into the same scratch record in the order given, and the first that does not
    // fit ends the check. An empty list passes.
    std::vector<uint8_t> scratch = clearedRecord(command, 0);
    for (const std::string& setting : settings) {
        std::string error;
        if (!applySetting(*command.layout, setting, scratch.data(), nullptr, &error)) {
            std::fprintf(stderr, "%s: %s\n", label, error.c_str());
            return false;
        }
    }
    return true;
}

// False, with the reason on stderr, for an argument that names nothing or does not fit.
bool readRequest(const ConfigArguments& arguments, ConfigRequest* request) {
    request->command = findCommandLayout(arguments.command);
    if (request->command == nullptr) {
        std::fprintf(stderr,
                     "%s: %s is no configuration command (kvrhost config list PLUGIN "
                     "lists them)\n",
                     request->label, arguments.command.c_str());
        return false;
    }
    unsigned long long number = 0;
    // The limit is the largest value a 32-bit long holds, so the cast below keeps the number
    // intact where long is that narrow, as on Windows.
    if (!readNumberOption(request->label, "--channel", arguments.channel, 0x7FFFFFFF, &number)) {
        return false;
    }
    request->channel = static_cast<long>(number);
    // An empty text means the option was not given, and the default of 64 bytes stands. A given
    // length may reach 0x100000, which is 1048576 bytes.
    if (!arguments.length.empty()) {
        if (!readNumberOption(request->label, "--length", arguments.length, 0x100000, &number)) {
            return false;
        }
        request->length = static_cast<unsigned long>(number);
    }
    // A get ends here with success; its settings are not looked at.
    return !request->set || settingsFit(request->label, *request->command, arguments.settings);
}

// The recorder plug-in behind a loaded library, or nullptr with the reason on stderr.
const RecorderPlugin* recorderOf(const char* label, LoadedPlugin& loaded) {
    // The load is checked before the class name is asked for, so a library that failed to load is
    // reported with its own error.
    if (!loaded.ok()) {
        std::fprintf(stderr, "%s: %s\n", label, loaded.error().c_str());
        return nullptr;
    }
    const RecorderPlugin* plugin = recorderPlugin(loaded.className());
    if (plugin == nullptr) {
        std::fprintf(stderr,
                     "%s: class %s takes no configuration commands known here (freshdev "
                     "and legacydev do)\n",
                     label, loaded.className().c_str());
    }
    return plugin;
}

// False, with the reason on stderr, when the plug-in cannot do what is asked.
bool supported(const ConfigRequest& request, const RecorderPlugin& plugin) {
    const char* missing = nullptr;
    // Reading is required of a set as well. A command that supports writing alone is therefore
    // refused for both directions, and the message says reading is what is missing.
    if (!supportsConfig(*request.command, plugin.generation, kConfigRead)) {
        missing = "reading";
    } else if (request.set && !supportsConfig(*request.command, plugin.generation, kConfigWrite)) {
        missing = "writing";
    }
    if (missing != nullptr) {
        std::fprintf(stderr, "%s: %s does not support %s %s\n", request.label, plugin.name, missing,
                     commandName(*request.command).c_str());
    }
    return missing == nullptr;
}

// Nothing goes to standard output unless the read succeeds. A record with a layout is printed by
// its fields, one without as a hex block of the whole buffer.
bool getConfig(const ConfigTarget& target, const ConfigRequest& request) {
    std::vector<uint8_t> record = clearedRecord(*request.command, request.length);
    if (!readConfig(target, *request.command, &record, "Read")) {
        return false;
    }
    const RecordLayout* layout = request.command->layout;
    if (layout == nullptr) {
        std::printf("%s", hexBlockText(record.data(), record.size()).c_str());
    } else {
        std::printf("%s", recordText(*layout, record.data()).c_str());
    }
    return true;
}

int runRequest(const ConfigArguments& arguments, const ConfigRequest& request) {
    // This object has to outlive the plug-in reference and the login taken from it below, so it is
    // declared first and destroyed last.
    LoadedPlugin loaded(pluginPath(arguments.plugin, arguments.pluginFolder));
    const RecorderPlugin* recorder = recorderOf(request.label, loaded);
    // The null test comes first because supported takes the plug-in by reference.
    if (recorder == nullptr || !supported(request, *recorder)) {
        return 1;
    }
    RecorderAccount account;
    std::string reason;
    // The class decides which account is used: CQuorvinOldDev, for example, reads the section
    // old-recorder. A missing account stops the command before the recorder is contacted.
    if (!readRecorderAccount(arguments.settingsFile, recorder->section, &account, &reason)) {
        std::fprintf(stderr, "%s: %s\n", request.label, reason.c_str());
        return 1;
    }
    DevicePlugin& plugin = loaded.plugin();
    QUORVIN_KVR_NET_DEVICE_INFO info;
    std::memset(&info, 0, sizeof(info));
    const long login = logIn(plugin, account, &info);
    // Zero and negative handles both count as a failed login, and no logout is made for them.
    if (login <= 0) {
        return 1;
    }
    const ConfigTarget target{plugin, recorder->name, recorder->generation, login, request.channel};
    std::vector<uint8_t> readBack;
    const bool done = request.set
                          ? changeConfig(target, *request.command, arguments.settings, &readBack)
                          : getConfig(target, request);
    // The outcome is kept in done first, so the logout also happens after a failed exchange. An
    // early return between login and here would leave the session open.
    plugin.Quorvin_KvrNetLogout(login, 0);
    return done ? 0 : 1;
}

int runGetOrSet(const ConfigArguments& arguments, bool set) {
    ConfigRequest request;
    request.set = set;
    request.label = set ? "kvrhost config set" : "kvrhost config get";
    if (!readRequest(arguments, &request)) {
        return 2;
    }
    return runRequest(arguments, request);
}

// The caller passes commands from supportedCommands, which have at least one direction. That is
// why the last case can be write without a test; a command with neither would be shown as write
// too.
const char* supportText(const ConfigCommandLayout& command, Generation generation) {
    const bool read = supportsConfig(command, generation, kConfigRead);
    const bool write = supportsConfig(command, generation, kConfigWrite);
    return read && write ? "read, write" : read ? "read" : "write";
}

} // namespace

int runConfigList(const std::string& plugin, const std::string& pluginFolder) {
    const char* label = "kvrhost config list";
    LoadedPlugin loaded(pluginPath(plugin, pluginFolder));
    const RecorderPlugin* recorder = recorderOf(label, loaded);
    if (recorder == nullptr) {
        return 1;
    }
    std::printf("%s (class %s): the configuration commands it supports\n", recorder->name,
                loaded.className().c_str());
    TablePrinter table({"code", "command", "record", "bytes", "supports"});
    // A command without a layout has no fixed size, so its bytes column shows a dash and its
    // record column points to the length option.
    for (const ConfigCommandLayout* command : supportedCommands(recorder->generation)) {
        const RecordLayout* layout = command->layout;
        table.addRow({hex16(command->code), command->constant,
                      layout != nullptr ? layout->name : "(bytes as given, --length)",
                      layout != nullptr ? std::to_string(command->extent) : "-",
                      supportText(*command, recorder->generation)});
    }
    table.print();
    return 0;
}

int runConfigGet(const ConfigArguments& arguments) {
    return runGetOrSet(arguments, false);
}

int runConfigSet(const ConfigArguments& arguments) {
    return runGetOrSet(arguments, true);
}
