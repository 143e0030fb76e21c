#include "host/config_command.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "contract/device_plugin.h"
#include "host/config_exchange.h"
#include "host/config_print.h"
#include "host/config_settings.h"
#include "host/demo_settings.h"
#include "host/plugin_loader.h"
#include "host/recorder_login.h"
#include "text/number_text.h"

namespace {

// The plug-ins that take configuration, the generation each serves, and its account's section.
struct RecorderPlugin {
    // This one name is what the user types, what messages show and what the plug-in's file name is
    // built from, so a change here affects all three.
    const char* name;
    Generation generation;
    const char* section;
};

const RecorderPlugin kRecorderPlugins[] = {
    {"freshdev", Generation::New, "new-recorder"},
    {"legacydev", Generation::Old, "old-recorder"},
};

// A command without a record hands over this many bytes unless --length says otherwise.
const unsigned long kDefaultPassThroughLength = 64;

// Filled by readRequest; `plugin` and `command` stay null until their names are recognised, and
// later steps use both without a check. `plugin` points into the static table above and is not
// owned.
struct ConfigRequest {
    bool set = false;
    const RecorderPlugin* plugin = nullptr;
    const ConfigCommandLayout* command = nullptr;
    long channel = 0;
    unsigned long length = kDefaultPassThroughLength;
    std::string plugins;
    std::string settingsFile;
    std::vector<std::string> settings;
};

const RecorderPlugin* recorderPlugin(const std::string& name) {
    for (const RecorderPlugin& plugin : kRecorderPlugins) {
        if (name == plugin.name) {
            return &plugin;
        }
    }
    return nullptr;
}

bool readNumberOption(const char* option, const char* text, unsigned long long largest,
                      unsigned long long* value) {
    // The limit itself is allowed. parseUnsigned comes first because `value` is compared only
    // after a successful parse.
    if (!parseUnsigned(text, value) || *value > largest) {
        std::fprintf(stderr, "kvrhost: %s takes a number up to %llu, not %s\n", option, largest,
                     text);
        return false;
    }
    return true;
}

// Every setting tried on a scratch record, so that a bad one stops the command before any call.
bool settingsFit(const ConfigCommandLayout& command, const std::vector<std::string>& settings) {
    // A command without a layout has no named fields, so "set" cannot apply to it and is turned
    // down before the settings are looked at.
    if (command.layout == nullptr) {
        std::fprintf(stderr, "kvrhost: %s has no fields to set\n", commandName(command).c_str());
        return false;
    }
    std::vector<uint8_t> scratch = clearedRecord(command, 0);
    for (const std::string& setting : settings) {
        std::string error;
        // The settings go one after another into the same scratch record, and the first that does
        // not fit ends the check. The record is then thrown away; the real change is made later by
        // changeConfig.
        if (!applySetting(*command.layout, setting, scratch.data(), nullptr, &error)) {
            std::fprintf(stderr, "kvrhost: %s\n", error.c_str());
            return false;
        }
    }
    return true;
}

// False, with the reason on stderr, for a malformed command line.
bool readRequest(int argc, char** argv, ConfigRequest* request) {
    // The count is tested first, so that argv[2] to argv[4] exist: the action, the plug-in and the
    // command. Options start at argv[5].
    if (argc < 5 || (std::strcmp(argv[2], "get") != 0 && std::strcmp(argv[2], "set") != 0)) {
        return false;
    }
    request->set = std::strcmp(argv[2], "set") == 0;
    request->plugin = recorderPlugin(argv[3]);
    if (request->plugin == nullptr) {
        std::fprintf(stderr, "kvrhost: %s is not freshdev or legacydev\n", argv[3]);
        return false;
    }
    request->command = findCommandLayout(argv[4]);
    if (request->command == nullptr) {
        std::fprintf(stderr, "kvrhost: %s is no configuration command\n", argv[4]);
        return false;
    }
    for (int i = 5; i < argc; ++i) {
        // An option at the very end has no value, matches none of the option branches and is
        // reported as unexpected.
        const bool hasValue = i + 1 < argc;
        unsigned long long number = 0;
        if (std::strcmp(argv[i], "--channel") == 0 && hasValue) {
            // `++i` steps onto the value, so the loop does not see it as an argument of its own.
            // The limit 0x7FFFFFFF keeps the cast to long in range even where long has 32 bits.
            if (!readNumberOption("--channel", argv[++i], 0x7FFFFFFF, &number)) {
                return false;
            }
            request->channel = static_cast<long>(number);
        } else if (std::strcmp(argv[i], "--length") == 0 && hasValue) {
            if (!readNumberOption("--length", argv[++i], 0x100000, &number)) {
                return false;
            }
            request->length = static_cast<unsigned long>(number);
        } else if (std::strcmp(argv[i], "--plugins") == 0 && hasValue) {
            request->plugins = argv[++i];
        } else if (std::strcmp(argv[i], "--settings") == 0 && hasValue) {
            // Tested after the options, so a path that contains '=' is still taken as an option's
            // value. For "get" a field=value argument is refused as unexpected.
            request->settingsFile = argv[++i];
        } else if (request->set && std::strchr(argv[i], '=') != nullptr) {
            request->settings.push_back(argv[i]);
        } else {
            std::fprintf(stderr, "kvrhost: unexpected %s\n", argv[i]);
            return false;
        }
    }
    if (request->set && request->settings.empty()) {
        std::fprintf(stderr, "kvrhost: config set needs at least one field=value\n");
        return false;
    }
    return true;
}

// False, with the reason on stderr, when the plug-in cannot do what is asked.
bool supported(const ConfigRequest& request) {
    const Generation generation = request.plugin->generation;
    const char* missing = nullptr;
    // Reading is required for "set" as well, so a command that can only be written is turned down
    // with "reading" as the missing ability.
    if (!supportsConfig(*request.command, generation, kConfigRead)) {
        missing = "reading";
    } else if (request.set && !supportsConfig(*request.command, generation, kConfigWrite)) {
        missing = "writing";
    }
    if (missing != nullptr) {
        std::fprintf(stderr, "kvrhost: %s does not support %s %s\n", request.plugin->name, missing,
                     commandName(*request.command).c_str());
    }
    return missing == nullptr;
}

bool getConfig(const ConfigTarget& target, const ConfigRequest& request) {
    // The request's length is the pass-through size, 64 bytes unless --length changed it.
    std::vector<uint8_t> record = clearedRecord(*request.command, request.length);
    if (!readConfig(target, *request.command, &record, "Read")) {
        return false;
    }
    const RecordLayout* layout = request.command->layout;
    // Without a layout there are no field names to print, so the bytes are shown as a hex block.
    if (layout == nullptr) {
        std::printf("%s", hexBlockText(record.data(), record.size()).c_str());
    } else {
        std::printf("%s", recordText(*layout, record.data()).c_str());
    }
    return true;
}

int runRequest(const ConfigRequest& request) {
    RecorderAccount account;
    std::string reason;
    // The account is read before the plug-in is loaded, so a faulty settings file ends the command
    // without touching the recorder.
    if (!readRecorderAccount(request.settingsFile, request.plugin->section, &account, &reason)) {
        std::fprintf(stderr, "kvrhost: %s\n", reason.c_str());
        return 1;
    }
    const std::string path = request.plugins + "/" + pluginFileName(request.plugin->name);
    LoadedPlugin loaded(path);
    if (!loaded.ok()) {
        std::fprintf(stderr, "kvrhost: %s\n", loaded.error().c_str());
        return 1;
    }
    DevicePlugin& plugin = loaded.plugin();
    QUORVIN_KVR_NET_DEVICE_INFO info;
    std::memset(&info, 0, sizeof(info));
    const long login = logIn(plugin, account, &info);
    // logIn gives a positive handle on success; with anything else there is no session to log out
    // of.
    if (login <= 0) {
        return 1;
    }
    const ConfigTarget target{plugin, request.plugin->name, request.plugin->generation, login,
                              request.channel};
    std::vector<uint8_t> readBack;
    const bool done = request.set
                          ? changeConfig(target, *request.command, request.settings, &readBack)
                          : getConfig(target, request);
    // Runs whether or not the command succeeded, and while `loaded` still holds the plug-in;
    // `done` keeps the outcome for the exit code.
    plugin.Quorvin_KvrNetLogout(login, 0);
    return done ? 0 : 1;
}

} // namespace

int runConfig(int argc, char** argv, const std::string& toolDirectory, const char* usage) {
    ConfigRequest request;
    // Both defaults are set before the arguments are read, so --plugins and --settings can replace
    // them. With the tool in "/opt/kvr" the settings file is "/opt/kvr/demo.ini".
    request.plugins = toolDirectory;
    request.settingsFile = toolDirectory + "/demo.ini";
    if (!readRequest(argc, argv, &request)) {
        std::fprintf(stderr, "%s", usage);
        return 2;
    }
    if (request.set && !settingsFit(*request.command, request.settings)) {
        return 2;
    }
    if (!supported(request)) {
        return 1;
    }
    return runRequest(request);
}
