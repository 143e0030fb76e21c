// What every test of the new-generation stand-ins starts from: both libraries reset to the
// built-in world, nothing received, and the network library stopped afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "contract/vendor/play_sdk.h"
#include "contract/vendor/tav_net_sdk.h"
#include "notification_inbox.h"
#include "standins/tavnet/control.h"
#include "standins/tavplay/control.h"

// Generous: only a broken stand-in makes a test wait this long.
constexpr unsigned int kWaitMs = 10000;

class TavStandinTest : public ::testing::Test {
protected:
    void SetUp() override {
        TavNetSdkCtl_Reset();
        TavPlaySdkCtl_Reset();
        Inbox::clear();
    }
    void TearDown() override { KvrNetCleanup(); }
};

// The record `label` of call `call` of the network stand-in, as it was logged.
inline std::vector<uint8_t> loggedRecord(int call, const char* label) {
    long size = TavNetSdkCtl_CallRecord(call, label, nullptr, 0);
    if (size < 0) {
        ADD_FAILURE() << "call " << call << " has no record " << label;
        return {};
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    TavNetSdkCtl_CallRecord(call, label, bytes.data(), bytes.size());
    return bytes;
}

inline std::vector<long long> loggedArgs(int call) {
    std::vector<long long> args;
    for (int i = 0; i < TavNetSdkCtl_CallArgCount(call); ++i) {
        args.push_back(TavNetSdkCtl_CallArg(call, i));
    }
    return args;
}

inline std::string describeCall(int call) {
    size_t length = TavNetSdkCtl_DescribeCall(call, nullptr, 0);
    std::string line(length + 1, '\0');
    TavNetSdkCtl_DescribeCall(call, &line[0], line.size());
    line.resize(length);
    return line;
}

inline long long address(const void* pointer) {
    return (long long)(uintptr_t)pointer;
}

template <typename T> std::vector<uint8_t> bytesOf(const T& record) {
    const uint8_t* begin = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(begin, begin + sizeof record);
}
