// Login as both recorder plug-ins do it: the library's device record moved into a host record
// that starts clear, and the library's result returned as it came. Included by one test file of
// each plug-in, which instantiates it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "tests/recorders/recorder.h"

template <typename Recorder> class RecorderLogin : public ::testing::Test {
protected:
    static constexpr unsigned short kPort = 8000;

    void SetUp() override {
        Recorder::net().reset();
        Recorder::play().reset();
    }

    // Logs in with the library scripted to answer `result` and describe the device as `library`;
    // the host record as the login left it.
    Bytes login(const Bytes& library, long long result, long* handle = nullptr) {
        Recorder::net().setResult("KvrNetLogin", result);
        Recorder::setNetOutBytes("KvrNetLogin", 4, library.data(), library.size());
        QUORVIN_KVR_NET_DEVICE_INFO info;
        std::memset(&info, 0xEE, sizeof(info)); // an earlier device's leftovers
        char address[] = "192.0.2.10";
        char user[] = "admin";
        char password[] = "secret";
        const long login = plugin.Quorvin_KvrNetLogin(address, kPort, user, password, &info);
        if (handle != nullptr) {
            *handle = login;
        }
        return bytesOf(info);
    }

    static Bytes libraryRecord() { return Bytes(sizeof(typename Recorder::DeviceInfo), 0); }

    typename Recorder::Plugin plugin;
};

TYPED_TEST_SUITE_P(RecorderLogin);

TYPED_TEST_P(RecorderLogin, LibraryBytesLandWhereTheFieldTableSays) {
    const Bytes library = distinctBytes(sizeof(typename TypeParam::DeviceInfo));
    long handle = 0;
    EXPECT_EQ(this->login(library, 31, &handle), TypeParam::expectedLoginRecord(library));
    EXPECT_EQ(handle, 31);
    const LibraryControl& net = TypeParam::net();
    EXPECT_EQ(net.callArg(net.findLastCall("KvrNetLogin"), 1), this->kPort);
}

TYPED_TEST_P(RecorderLogin, AFailedLoginGivesTheLibrarysValueInAClearRecord) {
    const Bytes nothing = this->libraryRecord();
    for (long long result : {-1LL, -7LL, 0LL}) {
        long handle = 1;
        EXPECT_EQ(this->login(nothing, result, &handle), TypeParam::expectedLoginRecord(nothing))
            << result;
        EXPECT_EQ(handle, result);
    }
}

REGISTER_TYPED_TEST_SUITE_P(RecorderLogin, LibraryBytesLandWhereTheFieldTableSays,
                            AFailedLoginGivesTheLibrarysValueInAClearRecord);
