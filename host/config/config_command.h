// kvrhost config list|get|set: the configuration commands of one plug-in.
#pragma once

#include <string>
#include <vector>

// The command line of config get and set, as the user gave it.
struct ConfigArguments {
    std::string plugin;                // a name or a path
    std::string command;               // a code (0x1008, 4104) or its constant
    std::string channel = "0";         // a number
    std::string length;                // bytes of a command without a record; empty: default
    std::string pluginFolder;          // where a plug-in given by name is
    std::string settingsFile;          // the recorder accounts
    std::vector<std::string> settings; // field=value, for set
};

// Each returns the exit code: 0 done, 1 the plug-in or the recorder failed, 2 a malformed
// argument. Errors go to stderr and name the command.
int runConfigList(const std::string& plugin, const std::string& pluginFolder);
int runConfigGet(const ConfigArguments& arguments);
int runConfigSet(const ConfigArguments& arguments);
