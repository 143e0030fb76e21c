// What every test of the old-generation stand-ins starts from: both libraries reset to the
// built-in world, nothing received, and the network library stopped afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "contract/vendor/kvr_net_sdk.h"
#include "notification_inbox.h"
#include "standins/kvrnet/control.h"
#include "standins/kvrplay/control.h"

// Generous: only a broken stand-in makes a test wait this long.
constexpr unsigned int kWaitMs = 10000;

class KvrStandinTest : public ::testing::Test {
protected:
    void SetUp() override {
        KvrNetSdkCtl_Reset();
        KvrPlaySdkCtl_Reset();
        Inbox::clear();
    }
    void TearDown() override { KvrNetCleanup(); }

    // The built-in world's old recorder.
    long login(KVR_OLD_DEVICE_INFO* info, const char* password = "old-test-pass") {
        char address[] = "192.168.20.30";
        char user[] = "admin";
        return KvrNetLogin(address, 5000, user, const_cast<char*>(password), info);
    }
};

// The record `label` of call `call` of the network stand-in, as it was logged.
inline std::vector<uint8_t> loggedRecord(int call, const char* label) {
    long size = KvrNetSdkCtl_CallRecord(call, label, nullptr, 0);
    if (size < 0) {
        ADD_FAILURE() << "call " << call << " has no record " << label;
        return {};
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    KvrNetSdkCtl_CallRecord(call, label, bytes.data(), bytes.size());
    return bytes;
}

inline long long address(const void* pointer) {
    return (long long)(uintptr_t)pointer;
}

template <typename T> std::vector<uint8_t> bytesOf(const T& record) {
    const uint8_t* begin = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(begin, begin + sizeof record);
}
