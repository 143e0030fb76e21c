// The plug-in object as both recorder plug-ins build it: the libraries' start and stop, the
// live-view request, and the cloud operations left at their defaults. Included by one test file
// of each plug-in, which instantiates it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "tests/recorders/recorder.h"

template <typename Recorder> class RecorderFrame : public ::testing::Test {
protected:
    void SetUp() override {
        Recorder::net().reset();
        Recorder::play().reset();
    }

    // Network clean-up came before playback clean-up, `times` times in all.
    static void expectStopped(int times) {
        EXPECT_EQ(Recorder::countNetCalls("KvrNetCleanup"), times);
        EXPECT_EQ(Recorder::countPlayCalls("KvrPlayCleanup"), times);
        EXPECT_LT(Recorder::net().lastCallSequence("KvrNetCleanup"),
                  Recorder::play().lastCallSequence("KvrPlayCleanup"));
    }
};

TYPED_TEST_SUITE_P(RecorderFrame);

TYPED_TEST_P(RecorderFrame, LibrariesStartPlaybackFirstAndStopNetworkFirstOnEveryCleanUp) {
    using Recorder = TypeParam;
    {
        typename Recorder::Plugin plugin;
        EXPECT_EQ(Recorder::countPlayCalls("KvrPlayStartup"), 1);
        EXPECT_EQ(Recorder::countNetCalls("KvrNetStartup"), 1);
        EXPECT_EQ(Recorder::countNetCalls("KvrNetCleanup"), 0);
        EXPECT_LT(Recorder::play().lastCallSequence("KvrPlayStartup"),
                  Recorder::net().lastCallSequence("KvrNetStartup"));
    }
    this->expectStopped(1);
    {
        typename Recorder::Plugin plugin;
        plugin.Quorvin_KvrCleanUp();
        this->expectStopped(2);
    }
    // Destruction stops them again after the host's clean-up.
    this->expectStopped(3);
}

TYPED_TEST_P(RecorderFrame, RealPlayBuildsTheThreeWordRequest) {
    using Recorder = TypeParam;
    const struct {
        uint32_t streamFlag;
        uint32_t streamWord;
    } cases[] = {
        {0, 1}, {1, 0x80000001u}, {2, 0x80000001u}, {5, 0x80000001u}, {0xFFFFFFFFu, 0x80000001u}};
    typename Recorder::Plugin plugin;
    const LibraryControl& net = Recorder::net();
    net.setResult("KvrNetRealPlay", 77);
    for (const auto& c : cases) {
        QUORVIN_KVR_NET_PREVIEW preview;
        std::memset(&preview, 0xCC, sizeof(preview));
        preview.dwValue0 = 0x11223344;
        preview.dwStreamFlag = c.streamFlag;
        preview.dwValue12 = 0x55667788;
        EXPECT_EQ(plugin.Quorvin_KvrNetRealPlay(9, &preview), 77);
        const int call = net.findLastCall("KvrNetRealPlay");
        ASSERT_GE(call, 0);
        EXPECT_EQ(net.callArg(call, 0), 9);
        typename Recorder::Preview sent = {};
        ASSERT_EQ(Recorder::netCallRecord(call, "preview", &sent, sizeof(sent)),
                  long(sizeof(sent)));
        EXPECT_EQ(sent.dwWord0, 0x11223344u);
        EXPECT_EQ(sent.dwStream, c.streamWord) << "flag " << c.streamFlag;
        EXPECT_EQ(sent.dwWord8, 0x55667788u);
    }
}

// The cloud operations answer 0 or NULL, touch none of their records and call no library.
TYPED_TEST_P(RecorderFrame, CloudOperationsKeepTheirDefaultsAndCallNothing) {
    using Recorder = TypeParam;
    typename Recorder::Plugin plugin;
    const int netCalls = Recorder::net().callCount();
    const int playCalls = Recorder::play().callCount();
    QUORVIN_DEVICEINFO device;
    std::memset(&device, 0xA5, sizeof(device));
    QUORVIN_KVR_NET_MONTHRECORDINFO month;
    std::memset(&month, 0xA5, sizeof(month));
    const Bytes deviceBefore = bytesOf(device);
    const Bytes monthBefore = bytesOf(month);
    char user[] = "u";
    char password[] = "p";
    EXPECT_EQ(plugin.Quorvin_KvrNetReserved(0xFFFFFFFFu), 0);
    EXPECT_EQ(plugin.Quorvin_KvrNetGetRemoteDevList(), nullptr);
    EXPECT_EQ(plugin.Quorvin_KvrNetGetMonthRecord(&device, &month), 0);
    EXPECT_EQ(plugin.Quorvin_KvrNetCheckUserAcount(&device, user, password), 0);
    EXPECT_EQ(plugin.IsSurportSubStream(), 1);
    EXPECT_EQ(bytesOf(device), deviceBefore);
    EXPECT_EQ(bytesOf(month), monthBefore);
    EXPECT_STREQ(user, "u");
    EXPECT_STREQ(password, "p");
    EXPECT_EQ(Recorder::net().callCount(), netCalls);
    EXPECT_EQ(Recorder::play().callCount(), playCalls);
}

REGISTER_TYPED_TEST_SUITE_P(RecorderFrame,
                            LibrariesStartPlaybackFirstAndStopNetworkFirstOnEveryCleanUp,
                            RealPlayBuildsTheThreeWordRequest,
                            CloudOperationsKeepTheirDefaultsAndCallNothing);
