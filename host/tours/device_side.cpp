#include "host/tours/device_side.h"

#include <cstdio>
#include <vector>

#include "host/tours/core_call_text.h"
#include "standins/kvrnet/control.h"
#include "standins/kvrplay/control.h"
#include "standins/skarn/control.h"
#include "standins/tavnet/control.h"
#include "standins/tavplay/control.h"

namespace {

struct StandinLog {
    const char* library;
    int (*callCount)();
    size_t (*describeCall)(int, char*, size_t);
};

const StandinLog kLogs[] = {
    {"TavNetSdk", TavNetSdkCtl_CallCount, TavNetSdkCtl_DescribeCall},
    {"TavPlaySdk", TavPlaySdkCtl_CallCount, TavPlaySdkCtl_DescribeCall},
    {"KvrNetSdk", KvrNetSdkCtl_CallCount, KvrNetSdkCtl_DescribeCall},
    {"KvrPlaySdk", KvrPlaySdkCtl_CallCount, KvrPlaySdkCtl_DescribeCall},
    {"SkarnCore", SkarnCoreCtl_CallCount, describeCoreCall},
};

const StandinLog* findLog(const std::string& library) {
    for (const StandinLog& log : kLogs) {
        if (library == log.library) {
            return &log;
        }
    }
    return nullptr;
}

} // namespace

int deviceCallCount(const std::string& library) {
    const StandinLog* log = findLog(library);
    return log != nullptr ? log->callCount() : 0;
}

void printDeviceCalls(const std::string& library, int first) {
    const StandinLog* log = findLog(library);
    if (log == nullptr) {
        return;
    }
    std::vector<char> line(256);
    for (int call = first; call < log->callCount(); ++call) {
        const size_t length = log->describeCall(call, line.data(), line.size());
        if (length >= line.size()) {
            line.resize(length + 1);
            log->describeCall(call, line.data(), line.size());
        }
        std::printf("  %3d  %s\n", call, line.data());
    }
}
