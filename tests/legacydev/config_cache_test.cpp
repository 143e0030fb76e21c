// The two library records that pairs of host commands share: a live login keeps the last copy it
// read or wrote, and a write without a copy reads the device first, so writing one command of a
// pair sends its partner's values unchanged and never zeros in their place.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>

#include "contract/interface/config_records.h"
#include "contract/vendor/kvr_net_sdk.h"
#include "legacydev/quorvin_old_dev.h"
#include "tests/legacydev/config_expected.h"
#include "tests/legacydev/library_control.h"
#include "tests/recorders/config_patterns.h"

namespace {

using legacy_config::commandRow;
using legacy_config::CommandRow;
using legacy_config::expectedWrite;

// Handles that the library is scripted to return from a login. They differ, so a copy filed under
// the wrong login shows.
constexpr long kLoginA = 11;
constexpr long kLoginB = 12;
// Passed to the plug-in without a login, so it must differ from the handles above.
constexpr long kMadeUpHandle = 77;
// A login can return this value, but it opens no session, so nothing may be kept under it.
constexpr long kLoginRefused = -1;

// One command of a shared record and its partner.
struct Pair {
    // The command that a test uses first, to read or to write. The partner is then written and
    // must send this command's values along unchanged.
    uint32_t first;
    uint32_t partner;
};

// Each pair stands in both directions, so each command takes both parts. 0x1008 and 0x1009 share
// one library record, 0x1012 and 0x1013 the other.
const Pair kPairs[] = {{0x1008, 0x1009}, {0x1009, 0x1008}, {0x1012, 0x1013}, {0x1013, 0x1012}};

// A login through the plug-in, the library scripted to answer `handle`.
long logIn(CQuorvinOldDev& plugin, long handle) {
    // Queued for one call only, so two logins in a row can get different handles.
    KvrNetSdkCtl_QueueResult("KvrNetLogin", handle);
    QUORVIN_KVR_NET_DEVICE_INFO info;
    char address[] = "192.0.2.40";
    char user[] = "admin";
    char password[] = "secret";
    return plugin.Quorvin_KvrNetLogin(address, 5000, user, password, &info);
}

// What the device answers the next read of its record with.
void deviceHolds(const Bytes& library, int result = 1) {
    // The result and the bytes are queued together and serve one read. With result 0 the bytes are
    // still there, which lets a test show that a failed read is not used.
    KvrNetSdkCtl_QueueResult("KvrNetGetConfig", result);
    // Argument 3, counted from 0, is the record buffer of KvrNetGetConfig, after handle, command
    // and channel.
    KvrNetSdkCtl_QueueOutBytes("KvrNetGetConfig", 3, library.data(), library.size());
}

// Counts from the last restartLibrary(), so a test that expects an exact number in a loop has to
// restart for each case.
int deviceReads() {
    return KvrNetSdkCtl_CountCalls("KvrNetGetConfig");
}

// Writes `host` as `command` with the library answering `result`; the record sent.
Bytes write(CQuorvinOldDev& plugin, long login, uint32_t command, const Bytes& host, int result,
            long channel = 1) {
    const CommandRow& row = commandRow(command);
    KvrNetSdkCtl_QueueResult("KvrNetSetConfig", result);
    // The plug-in gets a copy, so the caller's bytes stay as they were for working out the
    // expected record.
    Bytes record = host;
    // The size given is 0, so the plug-in has to know the record's length from the command.
    EXPECT_EQ(plugin.Quorvin_KvrNetSetConfig(login, command, channel, record.data(), 0), result);
    const int call = KvrNetSdkCtl_FindLastCall("KvrNetSetConfig");
    EXPECT_EQ(KvrNetSdkCtl_CallArg(call, 1), row.library);
    // Filled with 0xEE and not with zeros, because zeros in place of the partner's values are the
    // very thing these tests look for.
    Bytes sent(row.librarySize, 0xEE);
    EXPECT_EQ(KvrNetSdkCtl_CallRecord(call, "record", sent.data(), sent.size()),
              long(row.librarySize));
    return sent;
}

// Reads `command` with the library answering `library` and `result`; the host record left.
Bytes read(CQuorvinOldDev& plugin, long login, uint32_t command, const Bytes& library, int result,
           long channel = 1) {
    const CommandRow& row = commandRow(command);
    KvrNetSdkCtl_QueueResult("KvrNetGetConfig", result);
    KvrNetSdkCtl_QueueOutBytes("KvrNetGetConfig", 3, library.data(), library.size());
    // A known pattern instead of zeros, so the caller can tell which bytes the plug-in wrote and
    // which it left alone.
    Bytes host = callerPattern(row.extent);
    unsigned long returned = 0;
    EXPECT_EQ(plugin.Quorvin_KvrNetGetConfig(login, command, channel, host.data(), 0, &returned),
              result);
    return host;
}

// Tests give the host and library records different seeds, so a byte taken from the wrong one
// shows in the comparison. This one has the host's length, libraryRecord() the library's.
Bytes hostRecord(uint32_t command, size_t seed) {
    return distinctPattern(commandRow(command).extent, seed);
}

Bytes libraryRecord(uint32_t command, size_t seed) {
    return distinctPattern(commandRow(command).librarySize, seed);
}

// A fresh log and script, for each case of a table.
void restartLibrary() {
    kKvrNet.reset();
    // Set for all logouts, not queued for one. A result queued later still goes first, which is
    // how one test has a single logout refused.
    KvrNetSdkCtl_SetResult("KvrNetLogout", 1);
}

class LegacydevConfigCache : public ::testing::Test {
protected:
    void SetUp() override { restartLibrary(); }
};

} // namespace

// The partner's write fails with result 0. The first command's write after it must build on the
// record that was read: if the plug-in had kept the failed record, the partner's new values would
// be sent although the device never took them.
TEST_F(LegacydevConfigCache, AWriteStartsFromTheRecordReadAndAFailedWriteKeepsIt) {
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(commandName(pair.first) + " read, then its partner written");
        restartLibrary();
        CQuorvinOldDev plugin;
        logIn(plugin, kLoginA);
        const Bytes library = libraryRecord(pair.first, 40);
        read(plugin, kLoginA, pair.first, library, 1);

        const Bytes partner = hostRecord(pair.partner, 1);
        EXPECT_EQ(write(plugin, kLoginA, pair.partner, partner, 0),
                  expectedWrite(commandRow(pair.partner), partner, library));
        const Bytes first = hostRecord(pair.first, 2);
        EXPECT_EQ(write(plugin, kLoginA, pair.first, first, 1),
                  expectedWrite(commandRow(pair.first), first, library))
            << "the failed write left the record read";
        // The one read is the explicit one at the start, so neither write went to the device for
        // its base.
        EXPECT_EQ(deviceReads(), 1) << "the copy serves both writes";
    }
}

// The measured fault: a write without a copy sent zeros for the partner's values.
TEST_F(LegacydevConfigCache, AWriteWithoutACopyStartsFromTheDeviceThenFromWhatItWrote) {
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(commandName(pair.first) + " written first, then its partner");
        restartLibrary();
        CQuorvinOldDev plugin;
        logIn(plugin, kLoginA);
        const CommandRow& row = commandRow(pair.first);
        const Bytes device = libraryRecord(pair.first, 30);
        deviceHolds(device);
        const Bytes first = hostRecord(pair.first, 3);
        const int callsBefore = KvrNetSdkCtl_CallCount();
        // Channel 4, so that the check below can tell a channel passed on from a default one.
        const Bytes sent = write(plugin, kLoginA, pair.first, first, 1, 4);
        EXPECT_EQ(sent, expectedWrite(row, first, device));

        // One read of the same record, handle and channel, then the write.
        ASSERT_EQ(KvrNetSdkCtl_CallCount(), callsBefore + 2);
        const int fetched = KvrNetSdkCtl_FindLastCall("KvrNetGetConfig");
        EXPECT_EQ(fetched + 1, KvrNetSdkCtl_FindLastCall("KvrNetSetConfig"));
        EXPECT_EQ(KvrNetSdkCtl_CallArg(fetched, 0), kLoginA);
        EXPECT_EQ(KvrNetSdkCtl_CallArg(fetched, 1), row.library);
        EXPECT_EQ(KvrNetSdkCtl_CallArg(fetched, 2), 4);
        EXPECT_EQ(KvrNetSdkCtl_CallArg(fetched, 4), long(row.librarySize));

        const Bytes partner = hostRecord(pair.partner, 4);
        // Written on channel 2 while the copy came from channel 4. The base expected is the record
        // just sent, not the one from the device, so the first command's new values must be in it.
        EXPECT_EQ(write(plugin, kLoginA, pair.partner, partner, 1, 2),
                  expectedWrite(commandRow(pair.partner), partner, sent))
            << "channels of one login share the copy";
        EXPECT_EQ(deviceReads(), 1);
    }
}

TEST_F(LegacydevConfigCache, AWriteWhoseDeviceReadFailsIsRefused) {
    const struct {
        const char* name;
        bool loggedIn;
        long handle;
    } handles[] = {{"a live login without a copy", true, kLoginA},
                   {"a handle no login returned", false, kMadeUpHandle}};
    // Both kinds of handle must behave alike when the read fails: having a login does not help as
    // long as it has no copy.
    for (const auto& h : handles) {
        for (const Pair& pair : kPairs) {
            SCOPED_TRACE(std::string(h.name) + ", " + commandName(pair.first));
            restartLibrary();
            CQuorvinOldDev plugin;
            if (h.loggedIn) {
                logIn(plugin, h.handle);
            }
            // The failing read also brings bytes, with seed 50, that must appear nowhere later.
            deviceHolds(libraryRecord(pair.first, 50), 0);
            // The library would accept the write, so the 0 returned and the missing call can only
            // come from the plug-in's own refusal.
            KvrNetSdkCtl_SetResult("KvrNetSetConfig", 1);
            Bytes host = hostRecord(pair.first, 5);
            EXPECT_EQ(plugin.Quorvin_KvrNetSetConfig(h.handle, pair.first, 1, host.data(), 0), 0);
            EXPECT_EQ(deviceReads(), 1);
            EXPECT_EQ(KvrNetSdkCtl_CountCalls("KvrNetSetConfig"), 0);

            const Bytes device = libraryRecord(pair.first, 60);
            // Now the read works, with other bytes, seed 60. A plug-in that had kept the failed
            // read would send bytes of seed 50 and would not read again.
            deviceHolds(device);
            EXPECT_EQ(write(plugin, h.handle, pair.first, host, 1),
                      expectedWrite(commandRow(pair.first), host, device))
                << "the failed read kept nothing";
        }
    }
}

// As measured: handle 2 read the network record, handle 1 wrote PPPoE, and the recorder lost
// its address, gateway and port.
TEST_F(LegacydevConfigCache, WritingPppoeOnOneLoginKeepsTheNetworkSettingsReadOnAnother) {
    CQuorvinOldDev plugin;
    char address[] = "192.168.20.30";
    char user[] = "admin";
    char password[] = "old-test-pass";
    QUORVIN_KVR_NET_DEVICE_INFO info;
    // No handle is scripted here: the library gives its own and answers from the recorder it
    // models, so what one login writes the other can read back.
    const long one = plugin.Quorvin_KvrNetLogin(address, 5000, user, password, &info);
    const long two = plugin.Quorvin_KvrNetLogin(address, 5000, user, password, &info);
    ASSERT_GT(one, 0);
    ASSERT_GT(two, 0);
    ASSERT_NE(one, two);
    Bytes before(324, 0);
    unsigned long returned = 0;
    // Read from the library directly, not through the plug-in, so login `one` still has no copy
    // inside the plug-in. Read through the plug-in, it would have one, and the device read
    // expected below would not happen.
    ASSERT_EQ(KvrNetGetConfig(one, 0x1008, 0, before.data(), 324, &returned), 1);

    QUORVIN_KVR_NET_NETWORK_CONFIG network;
    std::memset(&network, 0, sizeof(network));
    ASSERT_EQ(plugin.Quorvin_KvrNetGetConfig(two, 0x1008, 0, &network, 0, &returned), 1);
    EXPECT_STREQ(network.szCfg8, "192.168.20.30");

    QUORVIN_KVR_NET_PPPOE_CONFIG pppoe;
    std::memset(&pppoe, 0, sizeof(pppoe));
    std::strcpy(pppoe.szCfg0, "new-user");
    std::strcpy(pppoe.szCfg32, "new-service");
    std::strcpy(pppoe.szCfg64, "100.64.0.9");
    pppoe.dwCfg80 = 1;
    const int callsBefore = KvrNetSdkCtl_CallCount();
    ASSERT_EQ(plugin.Quorvin_KvrNetSetConfig(one, 0x1009, 0, &pppoe, 0), 1);
    // Login `two` has read the network record, but its copy must not serve `one`. So this write
    // makes two calls: a read on its own handle, then the write.
    ASSERT_EQ(KvrNetSdkCtl_CallCount(), callsBefore + 2);
    EXPECT_STREQ(KvrNetSdkCtl_CallName(callsBefore), "KvrNetGetConfig");
    EXPECT_STREQ(KvrNetSdkCtl_CallName(callsBefore + 1), "KvrNetSetConfig");
    EXPECT_EQ(KvrNetSdkCtl_CallArg(callsBefore, 0), one);

    QUORVIN_KVR_NET_NETWORK_CONFIG after;
    // `network` began as zeros and this one begins as 0xEE, so the comparison of all bytes also
    // fails where the read leaves a byte unwritten.
    std::memset(&after, 0xEE, sizeof(after));
    ASSERT_EQ(plugin.Quorvin_KvrNetGetConfig(two, 0x1008, 0, &after, 0, &returned), 1);
    EXPECT_EQ(bytesOf(after), bytesOf(network)) << "address, gateway and port as they were";
    Bytes stored(324, 0);
    ASSERT_EQ(KvrNetGetConfig(one, 0x1008, 0, stored.data(), 324, &returned), 1);
    // The recorder's record must be the one from before with only the PPPoE values laid over it.
    // The check is on what was stored and not on what the plug-in reports.
    EXPECT_EQ(stored, expectedWrite(commandRow(0x1009), bytesOf(pppoe), before))
        << "only the PPPoE values changed on the recorder";
}

TEST_F(LegacydevConfigCache, AFailedReadChangesNeitherTheHostRecordNorTheCopy) {
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(commandName(pair.first));
        // The library is not restarted in this loop, as no calls are counted: each queued answer
        // is used up by its own call.
        CQuorvinOldDev plugin;
        logIn(plugin, kLoginA);
        const Bytes good = libraryRecord(pair.first, 60);
        read(plugin, kLoginA, pair.first, good, 1);
        // The library fills its buffer with seed 90 and then reports failure. The host must find
        // its own pattern untouched, so the plug-in may convert the record only after it has seen
        // the result.
        EXPECT_EQ(read(plugin, kLoginA, pair.first, libraryRecord(pair.first, 90), 0),
                  callerPattern(commandRow(pair.first).extent));

        const Bytes partner = hostRecord(pair.partner, 5);
        // Built on seed 60, from the good read. Seed 90 here would mean that the failed read had
        // replaced the copy.
        EXPECT_EQ(write(plugin, kLoginA, pair.partner, partner, 1),
                  expectedWrite(commandRow(pair.partner), partner, good));
    }
}

TEST_F(LegacydevConfigCache, EachLoginKeepsItsOwnCopiesUntilItLogsOut) {
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(commandName(pair.first) + " on login A, its partner on B");
        CQuorvinOldDev plugin;
        logIn(plugin, kLoginA);
        logIn(plugin, kLoginB);
        const CommandRow& partnerRow = commandRow(pair.partner);
        const Bytes libraryA = libraryRecord(pair.first, 70);
        read(plugin, kLoginA, pair.first, libraryA, 1);

        const Bytes partner = hostRecord(pair.partner, 6);
        const Bytes deviceB = libraryRecord(pair.first, 80);
        // B has read nothing, so its write must go to the device. Seed 80 instead of A's 70 shows
        // which record it started from.
        deviceHolds(deviceB);
        const Bytes sentB = write(plugin, kLoginB, pair.partner, partner, 1);
        EXPECT_EQ(sentB, expectedWrite(partnerRow, partner, deviceB)) << "none of A's values";
        EXPECT_EQ(write(plugin, kLoginA, pair.partner, partner, 1),
                  expectedWrite(partnerRow, partner, libraryA));

        EXPECT_EQ(plugin.Quorvin_KvrNetLogout(kLoginA, 0), 1);
        const Bytes device = libraryRecord(pair.first, 85);
        deviceHolds(device);
        // The handle has the same value as before the logout, but the base must be the device's
        // new record with seed 85 and no longer the one with seed 70.
        EXPECT_EQ(write(plugin, kLoginA, pair.partner, partner, 1),
                  expectedWrite(partnerRow, partner, device))
            << "after logout the handle starts from the device";
        const Bytes first = hostRecord(pair.first, 7);
        EXPECT_EQ(write(plugin, kLoginB, pair.first, first, 1),
                  expectedWrite(commandRow(pair.first), first, sentB))
            << "B's copy outlives A's logout";
    }
}

TEST_F(LegacydevConfigCache, ARefusedLogoutKeepsTheCopies) {
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(commandName(pair.first));
        restartLibrary();
        CQuorvinOldDev plugin;
        logIn(plugin, kLoginA);
        const Bytes library = libraryRecord(pair.first, 20);
        read(plugin, kLoginA, pair.first, library, 1);
        // Goes before the standing answer 1 for this one logout. The plug-in must look at the
        // result before it drops anything, since the session is still open after a refusal.
        KvrNetSdkCtl_QueueResult("KvrNetLogout", 0);
        EXPECT_EQ(plugin.Quorvin_KvrNetLogout(kLoginA, 0), 0);

        const Bytes partner = hostRecord(pair.partner, 8);
        EXPECT_EQ(write(plugin, kLoginA, pair.partner, partner, 1),
                  expectedWrite(commandRow(pair.partner), partner, library));
        EXPECT_EQ(deviceReads(), 1) << "the session goes on, and so does its copy";
    }
}

// A copy lives from the login that returned its handle to that login's end; a handle in any
// other state reads the device before each write, and its reads keep nothing.
TEST_F(LegacydevConfigCache, AHandleWithoutALiveLoginKeepsNoCopy) {
    // How the login ends before the writes are tested. LoginAgain stands for a library that
    // returns the same handle value for a new session, with no logout in between.
    enum class End { None, Logout, CleanUp, Destruction, LoginAgain };
    const struct {
        const char* name;
        long loginResult; // 0: no login
        End end;
    } cases[] = {
        {"a handle no login returned", 0, End::None},
        {"the value of a refused login", kLoginRefused, End::None},
        {"a login that logged out", kLoginA, End::Logout},
        {"a login ended by clean-up", kLoginA, End::CleanUp},
        {"a login of a destroyed object", kLoginA, End::Destruction},
        {"a handle a new login returned again", kLoginA, End::LoginAgain},
    };
    for (const auto& c : cases) {
        for (const Pair& pair : kPairs) {
            SCOPED_TRACE(std::string(c.name) + ", " + commandName(pair.first));
            restartLibrary();
            auto plugin = std::make_unique<CQuorvinOldDev>();
            const long handle = c.loginResult == 0 ? kMadeUpHandle : logIn(*plugin, c.loginResult);
            // On a live login this read leaves a copy with seed 10, which the end below must
            // remove. On the other handles it must leave nothing from the start.
            read(*plugin, handle, pair.first, libraryRecord(pair.first, 10), 1);
            if (c.end == End::Logout) {
                EXPECT_EQ(plugin->Quorvin_KvrNetLogout(handle, 0), 1);
            } else if (c.end == End::CleanUp) {
                plugin->Quorvin_KvrCleanUp();
            } else if (c.end == End::Destruction) {
                plugin.reset();
                // The library goes on with the same log, and the handle value stays the same. Only
                // the plug-in object is new, so a copy that still turned up would have to be held
                // outside the object.
                plugin = std::make_unique<CQuorvinOldDev>();
            } else if (c.end == End::LoginAgain) {
                EXPECT_EQ(logIn(*plugin, handle), handle);
            }
            // A read after the end must keep nothing, seed 20. It is left out for the new login,
            // where it would rightly keep a copy and so hide whether the old one had survived.
            if (c.end != End::LoginAgain) {
                read(*plugin, handle, pair.first, libraryRecord(pair.first, 20), 1);
            }

            const Bytes device = libraryRecord(pair.first, 30);
            deviceHolds(device);
            const Bytes partner = hostRecord(pair.partner, 9);
            // Seed 30, the device's present record, must be the base. Seed 10 would be a copy that
            // outlived its login, seed 20 one that was kept without a login.
            EXPECT_EQ(write(*plugin, handle, pair.partner, partner, 1),
                      expectedWrite(commandRow(pair.partner), partner, device));
            // Used by handles without a login, which read again before this second write. On the
            // new login the first write left a copy, so this answer stays in the queue.
            deviceHolds(device);
            write(*plugin, handle, pair.partner, partner, 1);
            // Two explicit reads and one before each of the two writes make 4. The new login has
            // one explicit read and one before its first write, which makes 2.
            EXPECT_EQ(deviceReads(), c.end == End::LoginAgain ? 2 : 4)
                << "a write kept nothing either, except on a new login";
        }
    }
}

TEST_F(LegacydevConfigCache, TheTwoSharedRecordsOfALoginAreKeptApart) {
    CQuorvinOldDev plugin;
    logIn(plugin, kLoginA);
    const Bytes network = libraryRecord(0x1008, 10);
    const Bytes small = libraryRecord(0x1012, 20);
    // Both records are read before either is written, so a plug-in with room for only one copy per
    // login would have lost the first.
    read(plugin, kLoginA, 0x1008, network, 1);
    read(plugin, kLoginA, 0x1012, small, 1);

    const Bytes pppoe = hostRecord(0x1009, 1);
    EXPECT_EQ(write(plugin, kLoginA, 0x1009, pppoe, 1),
              expectedWrite(commandRow(0x1009), pppoe, network));
    const Bytes choices = hostRecord(0x1013, 2);
    EXPECT_EQ(write(plugin, kLoginA, 0x1013, choices, 1),
              expectedWrite(commandRow(0x1013), choices, small));
    // Only the two reads at the start: each write found the copy of its own record.
    EXPECT_EQ(deviceReads(), 2);
}

TEST_F(LegacydevConfigCache, ByteZeroOf1013TakesOnlyZeroToTwo) {
    struct ChoiceCase {
        uint8_t value;
        uint8_t sent; // with 1 kept
    };
    // A value above 2 is not sent, and the kept one stays in its place: 7 over a kept 1 sends 1.
    const ChoiceCase cases[] = {{0, 0}, {1, 1}, {2, 2}, {7, 1}};
    Bytes kept(8, 0);
    kept[0] = 1;
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE("byCfg0 " + std::to_string(c.value));
        CQuorvinOldDev plugin;
        logIn(plugin, kLoginA);
        read(plugin, kLoginA, 0x1013, kept, 1);
        // The first three bytes go to places 0 to 2 of the library record. The fourth, 0x23, is
        // not carried over, so place 3 keeps its 0.
        const Bytes sent = write(plugin, kLoginA, 0x1013, {c.value, 0x21, 0x22, 0x23}, 1);
        EXPECT_EQ(sent, Bytes({c.sent, 0x21, 0x22, 0, 0, 0, 0, 0}));
        // The partner's bytes 0 and 4 go to places 4 and 5. The first three places come from the
        // copy, which for the value 7 must hold the 1 that was sent.
        EXPECT_EQ(write(plugin, kLoginA, 0x1012, {0x31, 0, 0, 0, 0x32, 0, 0, 0}, 1),
                  Bytes({c.sent, 0x21, 0x22, 0, 0x31, 0x32, 0, 0}))
            << "the copy holds what was sent";

        Bytes library(8, 0);
        library[0] = c.value;
        const Bytes host = read(plugin, kLoginA, 0x1013, library, 1);
        // Reading has the same limit: for 7 the plug-in leaves the host's byte as the caller had
        // it.
        EXPECT_EQ(host[0], c.value <= 2 ? c.value : callerPattern(4)[0]);
    }
}

// One writer of the small record is held inside the library call while the writer of its
// partner command comes: that one must wait outside until the first has kept its record, so it
// sends the first one's values with its own. Without the lock it reaches the library at once,
// with the values from before.
TEST_F(LegacydevConfigCache, AWriterOfThePartnerWaitsForTheWriteInsideTheLibrary) {
    constexpr unsigned int kHoldMs = 2000; // how long the first call waits for the second
    constexpr unsigned int kWaitMs = 60000;
    CQuorvinOldDev plugin;
    logIn(plugin, kLoginA);
    // Gives the login a copy, so neither writer needs a device read and the two writes are next to
    // each other in the log. The eight values differ, so each place can be followed.
    read(plugin, kLoginA, 0x1012, {1, 2, 3, 9, 4, 5, 6, 7}, 1);
    // Set for all calls, not queued, so both writers get success whatever their order.
    KvrNetSdkCtl_SetResult("KvrNetSetConfig", 1);
    // Has to be in place before the first thread starts, or its call could pass through without
    // being held.
    ASSERT_EQ(KvrNetSdkCtl_HoldNextCall("KvrNetSetConfig", kHoldMs), 1);

    auto writer = [&plugin](uint32_t command, Bytes host) {
        // Each writer has its own host bytes, passed by value, so the copy inside the plug-in is
        // the only record the two share.
        EXPECT_EQ(plugin.Quorvin_KvrNetSetConfig(kLoginA, command, 1, host.data(), 0), 1);
    };
    std::thread first(writer, 0x1012, Bytes{0x11, 0, 0, 0, 0x22, 0, 0, 0});
    // Only once the first writer is inside the library does the second start, which makes the
    // order of the two certain.
    ASSERT_EQ(KvrNetSdkCtl_WaitHeld(kWaitMs), 1);
    std::thread second(writer, 0x1013, Bytes{2, 0x77, 0x88, 0});
    first.join();
    second.join();

    // The last write is the second writer's, so the one before it is the first's.
    const int firstCall = KvrNetSdkCtl_FindLastCall("KvrNetSetConfig") - 1;
    Bytes sent(8, 0xEE);
    ASSERT_EQ(KvrNetSdkCtl_CallRecord(firstCall, "record", sent.data(), sent.size()), 8);
    // 0x11 and 0x22 take places 4 and 5, and the other places come from the copy.
    EXPECT_EQ(sent, Bytes({1, 2, 3, 9, 0x11, 0x22, 6, 7}));
    ASSERT_EQ(KvrNetSdkCtl_CallRecord(firstCall + 1, "record", sent.data(), sent.size()), 8);
    // The second writer's 2, 0x77 and 0x88 take places 0 to 2, and the 9 stays from the copy.
    // Places 4 and 5 must show 0x11 and 0x22: the old 4 and 5 there would undo the first write.
    EXPECT_EQ(sent, Bytes({2, 0x77, 0x88, 9, 0x11, 0x22, 6, 7})) << "both writers' values";
}

// Writers on two handles, the first held inside its device read while the second comes: each
// handle has a lock of its own, so the second reads the device before the first writes. With
// one lock for both, the second would wait outside until the first was done.
TEST_F(LegacydevConfigCache, WritersOnDifferentHandlesDoNotWaitForEachOther) {
    constexpr unsigned int kHoldMs = 2000; // how long the first call waits for the second
    constexpr unsigned int kWaitMs = 60000;
    const struct {
        const char* name;
        bool loggedIn;
        long first;
        long second;
    } cases[] = {{"two handles no login returned", false, kMadeUpHandle, kMadeUpHandle + 1},
                 {"two live logins", true, kLoginA, kLoginB}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restartLibrary();
        CQuorvinOldDev plugin;
        if (c.loggedIn) {
            logIn(plugin, c.first);
            logIn(plugin, c.second);
        }
        // Standing answers, since the order in which the two writers reach the library after the
        // hold is not fixed. The reads must succeed, or the writes would be refused.
        KvrNetSdkCtl_SetResult("KvrNetGetConfig", 1);
        KvrNetSdkCtl_SetResult("KvrNetSetConfig", 1);
        // The place in the log of the next call, which will be the first writer's device read. The
        // logins before it are already counted.
        const int firstRead = KvrNetSdkCtl_CallCount();
        ASSERT_EQ(KvrNetSdkCtl_HoldNextCall("KvrNetGetConfig", kHoldMs), 1);

        auto writer = [&plugin](long handle) {
            // The handle is also the seed, so the two writers send different records.
            Bytes host = hostRecord(0x1009, size_t(handle));
            EXPECT_EQ(plugin.Quorvin_KvrNetSetConfig(handle, 0x1009, 1, host.data(), 0), 1);
        };
        std::thread first(writer, c.first);
        // The first writer is now inside its device read and holds its handle's lock, which is the
        // moment at which the second must still get through.
        EXPECT_EQ(KvrNetSdkCtl_WaitHeld(kWaitMs), 1);
        std::thread second(writer, c.second);
        first.join();
        second.join();

        EXPECT_EQ(KvrNetSdkCtl_CallArg(firstRead, 0), c.first);
        // With a shared lock, the entry after the first read would be the first writer's own
        // KvrNetSetConfig, since the second could not enter before that was done.
        EXPECT_STREQ(KvrNetSdkCtl_CallName(firstRead + 1), "KvrNetGetConfig");
        EXPECT_EQ(KvrNetSdkCtl_CallArg(firstRead + 1, 0), c.second)
            << "the second writer read the device while the first was inside";
    }
}
