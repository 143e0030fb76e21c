// Configuration as both recorder plug-ins guard it: a failed read, a short length, a null record
// and a code outside the tables leave the host's bytes alone; the network record's texts, its
// unaligned value and the returned count move as the library has them. Included by one test file
// of each plug-in, which instantiates it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "contract/interface/config_records.h"
#include "tests/recorders/config_patterns.h"
#include "tests/recorders/recorder.h"

// The configuration calls of the tests, on any recorder plug-in.
template <typename Recorder> struct ConfigCalls {
    using Plugin = typename Recorder::Plugin;

    static constexpr long kLogin = 31;
    static constexpr long kChannel = 5;
    static constexpr size_t kSlack = 16; // caller's bytes past the extent, never touched
    static constexpr unsigned long kCallerCount = 0xC0FFEE;

    static int write(Plugin& plugin, uint32_t command, Bytes& host, unsigned long length) {
        return plugin.Quorvin_KvrNetSetConfig(kLogin, command, kChannel, host.data(), length);
    }

    static int read(Plugin& plugin, uint32_t command, Bytes& host, unsigned long length,
                    unsigned long* returned) {
        return plugin.Quorvin_KvrNetGetConfig(kLogin, command, kChannel, host.data(), length,
                                              returned);
    }

    // The next reads receive `library` from the library with `result`.
    static void libraryAnswers(const Bytes& library, int result) {
        Recorder::net().setResult("KvrNetGetConfig", result);
        Recorder::setNetOutBytes("KvrNetGetConfig", 3, library.data(), library.size());
    }

    // Both library calls would succeed: a refusal is the plug-in's own.
    static void libraryAcceptsEverything() {
        Recorder::net().reset();
        Recorder::net().setResult("KvrNetSetConfig", 1);
        Recorder::net().setResult("KvrNetGetConfig", 1);
    }

    // A write and a read of `command` with this length return 0, call nothing and leave the
    // host's `size` bytes and count as they were.
    static void expectRefused(Plugin& plugin, uint32_t command, size_t size, size_t length) {
        Bytes host = callerPattern(size);
        const Bytes before = host;
        unsigned long returned = kCallerCount;
        EXPECT_EQ(write(plugin, command, host, static_cast<unsigned long>(length)), 0);
        EXPECT_EQ(read(plugin, command, host, static_cast<unsigned long>(length), &returned), 0);
        EXPECT_EQ(Recorder::net().callCount(), 0);
        EXPECT_EQ(host, before);
        EXPECT_EQ(returned, kCallerCount);
    }

    static Bytes lastSetConfigRecord(size_t size) {
        const int call = Recorder::net().findLastCall("KvrNetSetConfig");
        Bytes sent(size, 0xEE);
        EXPECT_EQ(Recorder::netCallRecord(call, "record", sent.data(), sent.size()), long(size));
        return sent;
    }
};

template <typename Recorder>
class RecorderConfig : public ::testing::Test, public ConfigCalls<Recorder> {
protected:
    void SetUp() override { Recorder::net().reset(); }
};

TYPED_TEST_SUITE_P(RecorderConfig);

TYPED_TEST_P(RecorderConfig, AFailedReadLeavesTheHostRecordAsItWas) {
    using Calls = ConfigCalls<TypeParam>;
    typename TypeParam::Plugin plugin;
    for (const ConfigCommand& command : TypeParam::configCommands()) {
        SCOPED_TRACE(commandName(command.host));
        TypeParam::net().reset();
        // The library scribbles over its record and still fails.
        Calls::libraryAnswers(distinctPattern(command.librarySize), 0);
        Bytes host = callerPattern(command.extent + Calls::kSlack);
        const Bytes before = host;
        unsigned long returned = Calls::kCallerCount;

        EXPECT_EQ(Calls::read(plugin, command.host, host, 0, &returned), 0);
        EXPECT_EQ(TypeParam::countNetCalls("KvrNetGetConfig"), 1);
        EXPECT_EQ(host, before);
        EXPECT_EQ(returned, Calls::kCallerCount);
    }
}

TYPED_TEST_P(RecorderConfig, ALengthShorterThanTheExtentIsRefused) {
    using Calls = ConfigCalls<TypeParam>;
    typename TypeParam::Plugin plugin;
    Calls::libraryAcceptsEverything();
    for (const ConfigCommand& command : TypeParam::configCommands()) {
        for (size_t length : {size_t(1), command.extent - 1}) {
            SCOPED_TRACE(commandName(command.host) + ", length " + std::to_string(length));
            Calls::expectRefused(plugin, command.host, command.extent + Calls::kSlack, length);
        }
    }
}

TYPED_TEST_P(RecorderConfig, ANullRecordIsRefusedWithoutACall) {
    using Calls = ConfigCalls<TypeParam>;
    typename TypeParam::Plugin plugin;
    Calls::libraryAcceptsEverything();
    for (const ConfigCommand& command : TypeParam::configCommands()) {
        SCOPED_TRACE(commandName(command.host));
        for (unsigned long length : {0ul, (unsigned long)command.extent}) {
            unsigned long returned = Calls::kCallerCount;
            EXPECT_EQ(plugin.Quorvin_KvrNetSetConfig(Calls::kLogin, command.host, Calls::kChannel,
                                                     nullptr, length),
                      0);
            EXPECT_EQ(plugin.Quorvin_KvrNetGetConfig(Calls::kLogin, command.host, Calls::kChannel,
                                                     nullptr, length, &returned),
                      0);
            EXPECT_EQ(TypeParam::net().callCount(), 0);
            EXPECT_EQ(returned, Calls::kCallerCount);
        }
    }
}

TYPED_TEST_P(RecorderConfig, CodesOutsideItsTablesAreRefusedWithoutACall) {
    using Calls = ConfigCalls<TypeParam>;
    typename TypeParam::Plugin plugin;
    Calls::libraryAcceptsEverything();
    for (uint32_t code : TypeParam::refusedConfigCodes()) {
        SCOPED_TRACE(commandName(code));
        Calls::expectRefused(plugin, code, 2048, 0);
    }
}

TYPED_TEST_P(RecorderConfig, NetworkTextsEndAtTheirFirstNulOrTheirFieldsEnd) {
    using Calls = ConfigCalls<TypeParam>;
    struct TextCase {
        const char* name;
        Bytes field;   // the 16 bytes of szCfg8 on the sending side
        Bytes arrives; // the 16 bytes on the receiving side
    };
    const Bytes full = {'0', '1', '2', '3', '4', '5', '6', '7',
                        '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    const TextCase cases[] = {
        {"sixteen characters", full, full},
        {"three characters, a NUL and garbage",
         {'a', 'b', 'c', 0, 'x', 'y', 'z', 'q', 'r', 's', 't', 'u', 'v', 'w', 'k', 'l'},
         {'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    const size_t librarySize = TypeParam::kNetworkRecordSize;
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        typename TypeParam::Plugin plugin;
        TypeParam::net().reset();
        TypeParam::net().setResult("KvrNetSetConfig", 1);
        Calls::libraryAnswers(Bytes(librarySize, 0), 1); // a write that reads the device first
        Bytes host = distinctPattern(84);
        std::copy(c.field.begin(), c.field.end(), host.begin() + 8);
        EXPECT_EQ(Calls::write(plugin, KVR_NET_CFG_NETWORK, host, 84), 1);
        const Bytes sent = Calls::lastSetConfigRecord(librarySize);
        EXPECT_EQ(Bytes(sent.begin() + 8, sent.begin() + 24), c.arrives);
        EXPECT_EQ(sent[24], host[24]) << "the next field follows at once";

        Bytes library = distinctPattern(librarySize);
        std::copy(c.field.begin(), c.field.end(), library.begin() + 8);
        Calls::libraryAnswers(library, 1);
        Bytes caller = callerPattern(84);
        unsigned long returned = 0;
        EXPECT_EQ(Calls::read(plugin, KVR_NET_CFG_NETWORK, caller, 84, &returned), 1);
        EXPECT_EQ(Bytes(caller.begin() + 8, caller.begin() + 24), c.arrives);
        EXPECT_EQ(caller[24], library[24]);
    }
}

// The 32-bit value at host offset 78 sits on no 4-byte boundary; it moves whole, and alone.
TYPED_TEST_P(RecorderConfig, TheUnalignedNetworkValueMovesWhole) {
    using Calls = ConfigCalls<TypeParam>;
    const Bytes value = {0x44, 0x33, 0x22, 0x11};
    const Bytes around = {0, 0, 0x44, 0x33, 0x22, 0x11, 0, 0};
    const size_t at = TypeParam::kNetworkValueOffset;
    const size_t librarySize = TypeParam::kNetworkRecordSize;
    typename TypeParam::Plugin plugin;
    TypeParam::net().setResult("KvrNetSetConfig", 1);
    Calls::libraryAnswers(Bytes(librarySize, 0), 1);
    Bytes host(84, 0);
    std::copy(value.begin(), value.end(), host.begin() + 78);
    EXPECT_EQ(Calls::write(plugin, KVR_NET_CFG_NETWORK, host, 0), 1);
    const Bytes sent = Calls::lastSetConfigRecord(librarySize);
    EXPECT_EQ(Bytes(sent.begin() + at - 2, sent.begin() + at + 6), around);

    Bytes library(librarySize, 0);
    std::copy(value.begin(), value.end(), library.begin() + at);
    Calls::libraryAnswers(library, 1);
    Bytes caller(84, 0xEE);
    unsigned long returned = 0;
    EXPECT_EQ(Calls::read(plugin, KVR_NET_CFG_NETWORK, caller, 0, &returned), 1);
    EXPECT_EQ(Bytes(caller.begin() + 76, caller.begin() + 84), around);
}

TYPED_TEST_P(RecorderConfig, TheReturnedCountIsWhatTheLibraryStores) {
    using Calls = ConfigCalls<TypeParam>;
    const unsigned long stored = 123;
    typename TypeParam::Plugin plugin;
    Calls::libraryAnswers(distinctPattern(TypeParam::kNetworkRecordSize), 1);
    TypeParam::setNetOutBytes("KvrNetGetConfig", 5, &stored, sizeof stored);
    Bytes host(84, 0);
    unsigned long returned = Calls::kCallerCount;
    EXPECT_EQ(Calls::read(plugin, KVR_NET_CFG_NETWORK, host, 0, &returned), 1);
    EXPECT_EQ(returned, stored);
}

REGISTER_TYPED_TEST_SUITE_P(RecorderConfig, AFailedReadLeavesTheHostRecordAsItWas,
                            ALengthShorterThanTheExtentIsRefused, ANullRecordIsRefusedWithoutACall,
                            CodesOutsideItsTablesAreRefusedWithoutACall,
                            NetworkTextsEndAtTheirFirstNulOrTheirFieldsEnd,
                            TheUnalignedNetworkValueMovesWhole,
                            TheReturnedCountIsWhatTheLibraryStores);
