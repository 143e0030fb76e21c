// Reading and writing one configuration command through a plug-in, as kvrhost shows it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/config/config_fields.h"

class DevicePlugin;

// The recorder generation a plug-in serves: what it supports follows from it.
enum class Generation { New, Old };

// Where configuration calls go: a plug-in, a login of it and a channel.
struct ConfigTarget {
    DevicePlugin& plugin;
    const char* pluginName; // "freshdev", for messages
    Generation generation;
    long login;
    long channel;
};

// Whether the plug-in supports reading (kConfigRead) or writing (kConfigWrite) the command.
bool supportsConfig(const ConfigCommandLayout& command, Generation generation, unsigned what);

// "0x1008 KVR_NET_CFG_NETWORK"
std::string commandName(const ConfigCommandLayout& command);

// A buffer for the command's record: the record or its extent, whichever is longer, or
// `passThroughLength` bytes for a command without a record; all zero.
std::vector<uint8_t> clearedRecord(const ConfigCommandLayout& command, size_t passThroughLength);

// Reads the record into `record` (cleared first; its size is the length handed over) and
// prints one line with the result; false, with the reason printed, when the plug-in does not
// support reading the command or the read fails.
bool readConfig(const ConfigTarget& target, const ConfigCommandLayout& command,
                std::vector<uint8_t>* record, const char* label);

// Writes `record`, printing one line with the result; false as readConfig.
bool writeConfig(const ConfigTarget& target, const ConfigCommandLayout& command,
                 std::vector<uint8_t>& record);

// Reads the record, applies the settings, writes it and reads it back, then prints the record
// read back with the lines that changed marked, and notes any setting the recorder did not
// keep as written. `readBack` gets the record read back. False when a step fails.
bool changeConfig(const ConfigTarget& target, const ConfigCommandLayout& command,
                  const std::vector<std::string>& settings, std::vector<uint8_t>* readBack);
