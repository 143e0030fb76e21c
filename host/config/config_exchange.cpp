#include "host/config/config_exchange.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "contract/interface/device_plugin.h"
#include "host/config/config_print.h"
#include "host/config/config_settings.h"

namespace {

std::string failureText(DevicePlugin& plugin) {
    return "failed with code " + std::to_string(plugin.Quorvin_KvrNetGetLastError());
}

bool refuseUnsupported(const ConfigTarget& target, const ConfigCommandLayout& command,
                       unsigned what) {
    if (supportsConfig(command, target.generation, what)) {
        return false;
    }
    std::printf("%s does not support %s %s\n", target.pluginName,
                what == kConfigRead ? "reading" : "writing", commandName(command).c_str());
    return true;
}

bool sameBytes(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
               const SettingTarget& where) {
    return std::memcmp(a.data() + where.offset, b.data() + where.offset, where.size) == 0;
}

} // namespace

bool supportsConfig(const ConfigCommandLayout& command, Generation generation, unsigned what) {
    const unsigned supported =
        generation == Generation::New ? command.newDevices : command.oldDevices;
    return (supported & what) == what;
}

std::string commandName(const ConfigCommandLayout& command) {
    char code[16];
    std::snprintf(code, sizeof(code), "0x%04X", unsigned(command.code));
    return std::string(code) + " " + command.constant;
}

std::vector<uint8_t> clearedRecord(const ConfigCommandLayout& command, size_t passThroughLength) {
    if (command.layout == nullptr) {
        return std::vector<uint8_t>(passThroughLength, 0);
    }
    const size_t size =
        command.layout->size > command.extent ? command.layout->size : command.extent;
    return std::vector<uint8_t>(size, 0);
}

bool readConfig(const ConfigTarget& target, const ConfigCommandLayout& command,
                std::vector<uint8_t>* record, const char* label) {
    if (refuseUnsupported(target, command, kConfigRead)) {
        return false;
    }
    std::fill(record->begin(), record->end(), 0);
    unsigned long returned = 0;
    const int result = target.plugin.Quorvin_KvrNetGetConfig(
        target.login, command.code, target.channel, record->data(), record->size(), &returned);
    std::printf("%s %s, channel %ld: result %d", label, commandName(command).c_str(),
                target.channel, result);
    if (result == 0) {
        std::printf(", %s\n", failureText(target.plugin).c_str());
        return false;
    }
    std::printf(", returned count %lu\n", returned);
    return true;
}

bool writeConfig(const ConfigTarget& target, const ConfigCommandLayout& command,
                 std::vector<uint8_t>& record) {
    if (refuseUnsupported(target, command, kConfigWrite)) {
        return false;
    }
    const int result = target.plugin.Quorvin_KvrNetSetConfig(
        target.login, command.code, target.channel, record.data(), record.size());
    std::printf("Write %s, channel %ld: result %d", commandName(command).c_str(), target.channel,
                result);
    if (result == 0) {
        std::printf(", %s\n", failureText(target.plugin).c_str());
        return false;
    }
    std::printf("\n");
    return true;
}

bool changeConfig(const ConfigTarget& target, const ConfigCommandLayout& command,
                  const std::vector<std::string>& settings, std::vector<uint8_t>* readBack) {
    if (command.layout == nullptr) {
        std::printf("%s has no fields to set\n", commandName(command).c_str());
        return false;
    }
    // Both directions are needed: refuse before the first call.
    if (refuseUnsupported(target, command, kConfigRead) ||
        refuseUnsupported(target, command, kConfigWrite)) {
        return false;
    }
    std::vector<uint8_t> before = clearedRecord(command, 0);
    if (!readConfig(target, command, &before, "Read")) {
        return false;
    }
    std::vector<uint8_t> written = before;
    std::vector<SettingTarget> targets;
    for (const std::string& setting : settings) {
        SettingTarget where;
        std::string error;
        if (!applySetting(*command.layout, setting, written.data(), &where, &error)) {
            std::printf("Not written: %s\n", error.c_str());
            return false;
        }
        targets.push_back(where);
    }
    if (!writeConfig(target, command, written)) {
        return false;
    }
    *readBack = clearedRecord(command, 0);
    if (!readConfig(target, command, readBack, "Read back")) {
        return false;
    }
    std::printf("%s", recordText(*command.layout, readBack->data(), before.data()).c_str());
    for (size_t i = 0; i < settings.size(); ++i) {
        if (!sameBytes(written, *readBack, targets[i])) {
            std::printf("Note: the recorder did not keep %s as written\n", settings[i].c_str());
        }
    }
    return true;
}
