#include "host/tours/core_call_text.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/table_printer.h"
#include "host/tours/record_text.h"
#include "standins/skarn/control.h"

namespace {

const char kSendFunction[] = "SKC_DataPipeSend";
const char kMessageLabel[] = " message=";

// The message header: the device key, then 32-bit little-endian words.
const size_t kKeySize = 20;
const size_t kCommandOffset = 20;
const size_t kPayloadLengthOffset = 36;
const size_t kHeaderSize = 40;

uint32_t wordAt(const uint8_t* bytes, size_t offset) {
    return uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 |
           uint32_t(bytes[offset + 2]) << 16 | uint32_t(bytes[offset + 3]) << 24;
}

std::string coreLine(int call) {
    std::vector<char> line(256);
    const size_t length = SkarnCoreCtl_DescribeCall(call, line.data(), line.size());
    if (length >= line.size()) {
        line.resize(length + 1);
        SkarnCoreCtl_DescribeCall(call, line.data(), line.size());
    }
    return line.data();
}

// Only the header is copied out of the log, so the payload never reaches this process's text.
std::string messageHeaderText(int call) {
    uint8_t header[kHeaderSize] = {};
    const long size = SkarnCoreCtl_CallRecord(call, "message", header, sizeof(header));
    if (size < 0) {
        return "";
    }
    std::string text = kMessageLabel + std::string("[") + std::to_string(size) + " bytes";
    if (size_t(size) >= kHeaderSize) {
        text += ": key \"" + fieldText(reinterpret_cast<const char*>(header), kKeySize) +
                "\", command " + hex32(wordAt(header, kCommandOffset)) + ", payload " +
                std::to_string(wordAt(header, kPayloadLengthOffset)) + " bytes not shown";
    }
    return text + "]";
}

} // namespace

size_t describeCoreCall(int call, char* text, size_t size) {
    std::string line = coreLine(call);
    const char* name = SkarnCoreCtl_CallName(call);
    if (name != nullptr && std::strcmp(name, kSendFunction) == 0) {
        line = line.substr(0, line.find(kMessageLabel)) + messageHeaderText(call);
    }
    if (size > 0) {
        std::snprintf(text, size, "%s", line.c_str());
    }
    return line.size();
}
