// No host pointer crashes a plug-in: every operation of the three plug-ins that reads or writes
// a host record, or writes through an out-pointer, given a null pointer and given its record
// ending at the last byte before a page the process may not touch, every text filled to its
// width with no terminator. A plug-in runs inside the host: a crash there darkens every camera.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "contract/interface/config_records.h"
#include "contract/interface/host_records.h"
#include "freshdev/quorvin_new_dev.h"
#include "legacydev/quorvin_old_dev.h"
#include "skarn/skarn_sdk.h"
#include "standins/kvrnet/control.h"
#include "standins/kvrplay/control.h"
#include "standins/skarn/control.h"
#include "standins/tavnet/control.h"
#include "standins/tavplay/control.h"
#include "tests/support/guarded_bytes.h"

namespace {

// The value picks the libraries, the class and the name in the three switches below. A new value
// needs a case in each of them, since one without a case falls through to the skarn answer.
enum class Plugin { Freshdev, Legacydev, Skarn };

// A text field of the guarded record that the library logs by label: it must arrive as the
// field's characters and nothing after them.
struct HandedText {
    // Null when the row has no text to check.
    const char* label;
    // The whole field, with no byte set aside for a terminator: a full field must arrive with all
    // its characters.
    size_t width;
};
constexpr HandedText kNoText = {nullptr, 0};

// The operation under test with the pointer under test; the call's other arguments are built
// here, valid.
using Call = long (*)(DevicePlugin& plugin, void* record);

// One operation with one pointer argument under test. Each row runs twice, with null and with a
// guarded record. Where both give the same value, as the skarn login does with -1, the calls
// logged by the library tell a refusal from a record that was really used.
struct HostPointerRow {
    Plugin plugin;
    const char* name; // operation, then the argument under test
    // The guarded block has exactly this size, so it must be the size of the type that the call
    // casts the pointer to. A larger value would hide a read past the record's end.
    size_t recordSize;
    long nullGives;      // the operation's failure value, with no library call
    const char* reaches; // the library function a guarded record reaches, or null: refused
    long guardedGives;
    HandedText text;
    Call call;
};

// Arrays rather than pointers to literals, so the three texts are writable memory with a
// terminator.
char gAddress[] = "192.0.2.10";
char gUser[] = "admin";
char gPassword[] = "secret";

// A valid time for the end of a search that is not under test, so that a refusal can only be
// caused by the other one.
QUORVIN_KVR_NET_DATE_TIME someTime() {
    return {2024, 3, 1, 5, 55, 0, 0};
}

// A cloud camera of the built-in world.
QUORVIN_DEVICEINFO frontCamera() {
    QUORVIN_DEVICEINFO device;
    // Zeros first, so the texts not filled below are empty and those that are filled have an end.
    std::memset(&device, 0, sizeof(device));
    std::strcpy(device.szDevKey, "CAM-FRONT-0001");
    std::strcpy(device.szPeerId, "PEER-1001-FRONT");
    return device;
}

// A key that fits, so the command goes on to open a pipe with the record's peer text.
void* withFittingKey(void* device) {
    // Null goes through unchanged, so the null case still tests the plug-in and not this helper.
    if (device != nullptr) {
        // Writes ten bytes, the terminator included, at the start of the key. The rest of the
        // record keeps its filling, so the peer text still runs to its full width without an end.
        std::strcpy(static_cast<QUORVIN_DEVICEINFO*>(device)->szDevKey, "CAM-GUARD");
    }
    return device;
}

long login(DevicePlugin& p, void* info) {
    return p.Quorvin_KvrNetLogin(gAddress, 12000, gUser, gPassword,
                                 static_cast<QUORVIN_KVR_NET_DEVICE_INFO*>(info));
}
long setNetworkConfig(DevicePlugin& p, void* record) {
    return p.Quorvin_KvrNetSetConfig(1, KVR_NET_CFG_NETWORK, 0, record,
                                     sizeof(QUORVIN_KVR_NET_NETWORK_CONFIG));
}
// An old recorder's network record is shared with PPPoE: with no copy kept, the plug-in reads
// the device's record first, which is scripted to succeed.
long setSharedNetworkConfig(DevicePlugin& p, void* record) {
    // SetUp scripts only the function named in the row, here KvrNetSetConfig, so the read that
    // comes before it needs its own answer. With a null record the plug-in must refuse before this
    // read too, because that test allows no library call at all.
    KvrNetSdkCtl_SetResult("KvrNetGetConfig", 1);
    return setNetworkConfig(p, record);
}
long getNetworkConfig(DevicePlugin& p, void* record) {
    // A valid place for the returned size, so that the record is the only pointer in doubt.
    unsigned long returned = 0;
    return p.Quorvin_KvrNetGetConfig(1, KVR_NET_CFG_NETWORK, 0, record,
                                     sizeof(QUORVIN_KVR_NET_NETWORK_CONFIG), &returned);
}
long realPlay(DevicePlugin& p, void* preview) {
    return p.Quorvin_KvrNetRealPlay(1, static_cast<QUORVIN_KVR_NET_PREVIEW*>(preview));
}
// The two ends of a search are tested in separate rows. With both bad at once, a check on one of
// them would hide a missing check on the other.
long findFileFrom(DevicePlugin& p, void* start) {
    QUORVIN_KVR_NET_DATE_TIME end = someTime();
    return p.Quorvin_KvrNetFindFile(1, 0, 0, 0, static_cast<QUORVIN_KVR_NET_DATE_TIME*>(start),
                                    &end);
}
long findFileTo(DevicePlugin& p, void* end) {
    QUORVIN_KVR_NET_DATE_TIME start = someTime();
    return p.Quorvin_KvrNetFindFile(1, 0, 0, 0, &start,
                                    static_cast<QUORVIN_KVR_NET_DATE_TIME*>(end));
}
long findNextFile(DevicePlugin& p, void* file) {
    return p.Quorvin_KvrNetFindNextFile(1, static_cast<QUORVIN_KVR_NET_FILE*>(file));
}
long findLogFrom(DevicePlugin& p, void* start) {
    QUORVIN_KVR_NET_DATE_TIME end = someTime();
    return p.Quorvin_KvrNetFindLog(1, 0, static_cast<QUORVIN_KVR_NET_DATE_TIME*>(start), &end);
}
long findLogTo(DevicePlugin& p, void* end) {
    QUORVIN_KVR_NET_DATE_TIME start = someTime();
    return p.Quorvin_KvrNetFindLog(1, 0, &start, static_cast<QUORVIN_KVR_NET_DATE_TIME*>(end));
}
long findNextLog(DevicePlugin& p, void* log) {
    return p.Quorvin_KvrNetFindNextLog(1, static_cast<QUORVIN_KVR_NET_LOG*>(log));
}
long updateNetwork(DevicePlugin& p, void* info) {
    return p.Quorvin_KvrNetUpdateDevNetPara(static_cast<QUORVIN_KVR_NET_UPDATEDEV_INFO*>(info));
}
long wifiConnect(DevicePlugin& p, void* wifi) {
    return p.Quorvin_KvrNetWifiConnect(1, static_cast<QUORVIN_KVR_NET_WIFI_PARM_INFO*>(wifi),
                                       nullptr);
}
long connect3G(DevicePlugin& p, void* config) {
    return p.Quorvin_KvrNet3GConnect(1, static_cast<QUORVIN_KVR_NET_WIRELESS3GCONFIG*>(config),
                                     nullptr);
}
long pppoeConnect(DevicePlugin& p, void* config) {
    return p.Quorvin_KvrNetPPPOEConnect(1, static_cast<QUORVIN_KVR_NET_PPPOE_CONFIG*>(config),
                                        nullptr);
}
long formatDisk(DevicePlugin& p, void* disk) {
    return p.Quorvin_KvrNetHardDiskFormat(1, static_cast<QUORVIN_KVR_NET_HARDDISK*>(disk), nullptr);
}
long manualCapture(DevicePlugin& p, void* capture) {
    return p.Quorvin_KvrNetManualCapture(
        1, static_cast<QUORVIN_KVR_NET_MANUAL_CAPTURE_INFO*>(capture), 1);
}
long ping(DevicePlugin& p, void* ping) {
    return p.Quorvin_KvrNetDevPing(1, static_cast<QUORVIN_KVR_NET_PING_INFO*>(ping), nullptr);
}
long emailTest(DevicePlugin& p, void* email) {
    return p.Quorvin_KvrNetEmailTest(1, static_cast<QUORVIN_KVR_NET_EMAIL_CONFIG*>(email), nullptr);
}
long monthOf(DevicePlugin& p, void* device) {
    // A valid month, so the outcome depends on the device record alone. The braces set its
    // remaining member to zeros.
    QUORVIN_KVR_NET_MONTHRECORDINFO month = {2024, 3, {}};
    return p.Quorvin_KvrNetGetMonthRecord(static_cast<QUORVIN_DEVICEINFO*>(device), &month);
}
// With the plain filling the key has no end and the command is refused without a library call.
// With a key that fits, it gets as far as SKC_CreateDataPipe, where the peer text is read. The two
// rows cover these two paths.
long monthOfFittingKey(DevicePlugin& p, void* device) {
    return monthOf(p, withFittingKey(device));
}
// Here the device is a good one, so the command runs through to writing the month record, which is
// the pointer under test.
long monthInto(DevicePlugin& p, void* month) {
    QUORVIN_DEVICEINFO device = frontCamera();
    return p.Quorvin_KvrNetGetMonthRecord(&device,
                                          static_cast<QUORVIN_KVR_NET_MONTHRECORDINFO*>(month));
}
long checkAccountOf(DevicePlugin& p, void* device) {
    // User and password are valid here, so the device record alone decides.
    return p.Quorvin_KvrNetCheckUserAcount(static_cast<QUORVIN_DEVICEINFO*>(device), gUser,
                                           gPassword);
}
long checkAccountOfFittingKey(DevicePlugin& p, void* device) {
    return checkAccountOf(p, withFittingKey(device));
}
// The volume of a live view, into `left` or `right`: the core is scripted to know a level.
long volumeInto(DevicePlugin& p, long* left, long* right) {
    // Queued here because the skarn libraries have no setResult for SetUp to use. The level has to
    // be known, or the plug-in might have nothing to write through the two pointers.
    SkarnCoreCtl_QueueResult("SKC_PlayerGetVolume", 40);
    return p.Quorvin_KvrNetGetVolume(1, left, right);
}
long volumeLeft(DevicePlugin& p, void* left) {
    // The other side gets a real variable, so each row has one pointer under test.
    long right = 0;
    return volumeInto(p, static_cast<long*>(left), &right);
}
long volumeRight(DevicePlugin& p, void* right) {
    long left = 0;
    return volumeInto(p, &left, static_cast<long*>(right));
}

constexpr Plugin F = Plugin::Freshdev;
constexpr Plugin L = Plugin::Legacydev;
constexpr Plugin S = Plugin::Skarn;
constexpr HandedText kCameraText = {"text", sizeof(QUORVIN_KVR_NET_PREVIEW::szText16)};
constexpr HandedText kPeerText = {"peer", sizeof(QUORVIN_DEVICEINFO::szPeerId)};

// The recorder libraries answer 1 to every call here; the cloud core answers from its world.
// clang-format off
const HostPointerRow kOperationsTakingHostPointers[] = {
    // plug-in, operation and argument, record size, null gives, guarded reaches, gives, text, call
    {F, "Login_info", sizeof(QUORVIN_KVR_NET_DEVICE_INFO), 0, "KvrNetLogin", 1, kNoText, login},
    {F, "SetConfig_record", sizeof(QUORVIN_KVR_NET_NETWORK_CONFIG), 0, "KvrNetSetConfig", 1, kNoText, setNetworkConfig},
    {F, "GetConfig_record", sizeof(QUORVIN_KVR_NET_NETWORK_CONFIG), 0, "KvrNetGetConfig", 1, kNoText, getNetworkConfig},
    {F, "RealPlay_preview", sizeof(QUORVIN_KVR_NET_PREVIEW), 0, "KvrNetRealPlay", 1, kNoText, realPlay},
    {F, "FindFile_start", sizeof(QUORVIN_KVR_NET_DATE_TIME), 0, "KvrNetFindFile", 1, kNoText, findFileFrom},
    {F, "FindFile_end", sizeof(QUORVIN_KVR_NET_DATE_TIME), 0, "KvrNetFindFile", 1, kNoText, findFileTo},
    {F, "FindNextFile_file", sizeof(QUORVIN_KVR_NET_FILE), 0, "KvrNetFindNextFile", 1, kNoText, findNextFile},
    {F, "FindLog_start", sizeof(QUORVIN_KVR_NET_DATE_TIME), 0, "KvrNetFindLog", 1, kNoText, findLogFrom},
    {F, "FindLog_end", sizeof(QUORVIN_KVR_NET_DATE_TIME), 0, "KvrNetFindLog", 1, kNoText, findLogTo},
    {F, "FindNextLog_log", sizeof(QUORVIN_KVR_NET_LOG), 0, "KvrNetFindNextLog", 1, kNoText, findNextLog},
    {F, "UpdateDevNetPara_info", sizeof(QUORVIN_KVR_NET_UPDATEDEV_INFO), 0, "KvrNetUpdateDevNetPara", 1, kNoText, updateNetwork},
    {F, "WifiConnect_wifi", sizeof(QUORVIN_KVR_NET_WIFI_PARM_INFO), 0, "KvrNetWifiConnect", 1, kNoText, wifiConnect},
    {F, "3GConnect_config", sizeof(QUORVIN_KVR_NET_WIRELESS3GCONFIG), 0, "KvrNet3GConnect", 1, kNoText, connect3G},
    {F, "PPPOEConnect_config", sizeof(QUORVIN_KVR_NET_PPPOE_CONFIG), 0, "KvrNetPPPOEConnect", 1, kNoText, pppoeConnect},
    {F, "HardDiskFormat_disk", sizeof(QUORVIN_KVR_NET_HARDDISK), 0, "KvrNetHardDiskFormat", 1, kNoText, formatDisk},
    {F, "ManualCapture_capture", sizeof(QUORVIN_KVR_NET_MANUAL_CAPTURE_INFO), 0, "KvrNetManualCapture", 1, kNoText, manualCapture},
    {F, "DevPing_ping", sizeof(QUORVIN_KVR_NET_PING_INFO), 0, "KvrNetDevPing", 1, kNoText, ping},
    {F, "EmailTest_email", sizeof(QUORVIN_KVR_NET_EMAIL_CONFIG), 0, "KvrNetEmailTest", 1, kNoText, emailTest},

    {L, "Login_info", sizeof(QUORVIN_KVR_NET_DEVICE_INFO), 0, "KvrNetLogin", 1, kNoText, login},
    {L, "SetConfig_record", sizeof(QUORVIN_KVR_NET_NETWORK_CONFIG), 0, "KvrNetSetConfig", 1, kNoText, setSharedNetworkConfig},
    {L, "GetConfig_record", sizeof(QUORVIN_KVR_NET_NETWORK_CONFIG), 0, "KvrNetGetConfig", 1, kNoText, getNetworkConfig},
    {L, "RealPlay_preview", sizeof(QUORVIN_KVR_NET_PREVIEW), 0, "KvrNetRealPlay", 1, kNoText, realPlay},
    {L, "FindFile_start", sizeof(QUORVIN_KVR_NET_DATE_TIME), 0, "KvrNetFindFile", 1, kNoText, findFileFrom},
    {L, "FindFile_end", sizeof(QUORVIN_KVR_NET_DATE_TIME), 0, "KvrNetFindFile", 1, kNoText, findFileTo},
    {L, "FindNextFile_file", sizeof(QUORVIN_KVR_NET_FILE), 0, "KvrNetFindNextFile", 1, kNoText, findNextFile},
    {L, "FindLog_start", sizeof(QUORVIN_KVR_NET_DATE_TIME), 0, "KvrNetFindLog", 1, kNoText, findLogFrom},
    {L, "FindLog_end", sizeof(QUORVIN_KVR_NET_DATE_TIME), 0, "KvrNetFindLog", 1, kNoText, findLogTo},
    {L, "FindNextLog_log", sizeof(QUORVIN_KVR_NET_LOG), 0, "KvrNetFindNextLog", 1, kNoText, findNextLog},

    {S, "Login_info", sizeof(QUORVIN_KVR_NET_DEVICE_INFO), -1, "SKC_Login", -1, kNoText, login},
    {S, "RealPlay_preview", sizeof(QUORVIN_KVR_NET_PREVIEW), -1, "SKC_StartPlay", -1, kCameraText, realPlay},
    {S, "GetMonthRecord_device", sizeof(QUORVIN_DEVICEINFO), 0, nullptr, 0, kNoText, monthOf},
    {S, "GetMonthRecord_deviceWithFittingKey", sizeof(QUORVIN_DEVICEINFO), 0, "SKC_CreateDataPipe", 0, kPeerText, monthOfFittingKey},
    {S, "GetMonthRecord_month", sizeof(QUORVIN_KVR_NET_MONTHRECORDINFO), 0, "SKC_DataPipeSend", 1, kNoText, monthInto},
    {S, "CheckUserAcount_device", sizeof(QUORVIN_DEVICEINFO), 0, nullptr, 0, kNoText, checkAccountOf},
    {S, "CheckUserAcount_deviceWithFittingKey", sizeof(QUORVIN_DEVICEINFO), 0, "SKC_CreateDataPipe", 0, kPeerText, checkAccountOfFittingKey},
    {S, "GetVolume_left", sizeof(long), 0, "SKC_PlayerGetVolume", 1, kNoText, volumeLeft},
    {S, "GetVolume_right", sizeof(long), 0, "SKC_PlayerGetVolume", 1, kNoText, volumeRight},
};
// clang-format on

// One plug-in's libraries, through their control APIs.
struct PluginLibraries {
    // Has to clear each library that callCount adds up, or calls from an earlier test would count
    // in the next one.
    void (*reset)();
    int (*callCount)(); // every library of the plug-in
    // Looks in the network library only for the two recorder plug-ins, so a row's `reaches` must
    // name a function of that library and not of the play library.
    int (*countCalls)(const char* function);
    int (*setResult)(const char* function, long long result); // null: the world answers
    int (*findLastCall)(const char* function);
    // Copies what the library logged under the label for that call. The result is the number of
    // bytes, or negative when nothing was logged under it, as handedText() relies on.
    long (*callRecord)(int call, const char* label, void* buffer, size_t size);
};

// The three tables are built on first use and live until the process ends, so the reference
// returned stays valid. The lambdas capture nothing, which is what lets them turn into plain
// function pointers.
const PluginLibraries& librariesOf(Plugin plugin) {
    static const PluginLibraries freshdev = {
        [] {
            TavNetSdkCtl_Reset();
            TavPlaySdkCtl_Reset();
        },
        [] { return TavNetSdkCtl_CallCount() + TavPlaySdkCtl_CallCount(); },
        TavNetSdkCtl_CountCalls,
        TavNetSdkCtl_SetResult,
        TavNetSdkCtl_FindLastCall,
        TavNetSdkCtl_CallRecord};
    static const PluginLibraries legacydev = {
        [] {
            KvrNetSdkCtl_Reset();
            KvrPlaySdkCtl_Reset();
        },
        [] { return KvrNetSdkCtl_CallCount() + KvrPlaySdkCtl_CallCount(); },
        KvrNetSdkCtl_CountCalls,
        KvrNetSdkCtl_SetResult,
        KvrNetSdkCtl_FindLastCall,
        KvrNetSdkCtl_CallRecord};
    // One core library serves this plug-in, so its own functions fit without a lambda. The null is
    // setResult: the core answers from its world, and callers must test for null before they use
    // it.
    static const PluginLibraries skarn = {SkarnCoreCtl_Reset,        SkarnCoreCtl_CallCount,
                                          SkarnCoreCtl_CountCalls,   nullptr,
                                          SkarnCoreCtl_FindLastCall, SkarnCoreCtl_CallRecord};
    switch (plugin) {
    case Plugin::Freshdev:
        return freshdev;
    case Plugin::Legacydev:
        return legacydev;
    // Leaves the switch for the return below it, so the function returns a value on each path
    // without a default case that would keep a compiler from reporting a missing one.
    case Plugin::Skarn:
        break;
    }
    return skarn;
}

// The caller owns the object and deletes it through the base class, which therefore needs a
// virtual destructor.
std::unique_ptr<DevicePlugin> construct(Plugin plugin) {
    switch (plugin) {
    case Plugin::Freshdev:
        return std::unique_ptr<DevicePlugin>(new CQuorvinNewDev());
    case Plugin::Legacydev:
        return std::unique_ptr<DevicePlugin>(new CQuorvinOldDev());
    case Plugin::Skarn:
        break;
    }
    return std::unique_ptr<DevicePlugin>(new CSkarnSdk());
}

// The name becomes part of the test names, so it may hold only letters, digits and underscores.
const char* pluginName(Plugin plugin) {
    switch (plugin) {
    case Plugin::Freshdev:
        return "freshdev";
    case Plugin::Legacydev:
        return "legacydev";
    case Plugin::Skarn:
        break;
    }
    return "skarn";
}

// GoogleTest finds this by its name and the row's namespace and uses it to show the row. Without
// it a failure would print the raw bytes of the struct.
void PrintTo(const HostPointerRow& row, std::ostream* out) {
    *out << pluginName(row.plugin) << " " << row.name;
}

class HostPointers : public ::testing::TestWithParam<HostPointerRow> {
protected:
    void SetUp() override {
        plugin = construct(row().plugin);
        libraries().reset(); // after construction: the calls counted are the row's alone
        // Both tests are needed: the skarn table has no setResult, and a row that must be refused
        // names no function to script. The answer 1 makes the recorder library report success, so
        // the plug-in goes on to use the record.
        if (libraries().setResult != nullptr && row().reaches != nullptr) {
            libraries().setResult(row().reaches, 1); // a record, or a search hit, to deliver
        }
    }

    const HostPointerRow& row() const { return GetParam(); }
    const PluginLibraries& libraries() const { return librariesOf(row().plugin); }

    // The text the library logged under the row's label, as the library read it.
    std::string handedText() const {
        const int call = libraries().findLastCall(row().reaches);
        // Has to stay wider than the fields under test, or characters picked up after a field's
        // end would not show in the result.
        std::vector<char> text(512);
        const long size = libraries().callRecord(call, row().text.label, text.data(), text.size());
        // A missing text becomes a readable word, so the comparison fails with a clear message and
        // no negative size reaches the string.
        return size < 0 ? std::string("(not logged)") : std::string(text.data(), size_t(size));
    }

    std::unique_ptr<DevicePlugin> plugin;
};

// The return value alone would not be enough: an operation could pass the null on to the library
// and still report failure. The empty log shows that the check comes first.
TEST_P(HostPointers, ANullPointerIsRefusedBeforeAnyLibraryCall) {
    EXPECT_EQ(row().call(*plugin, nullptr), row().nullGives);
    EXPECT_EQ(libraries().callCount(), 0);
}

TEST_P(HostPointers, ARecordEndingAtAnUnreadablePageIsUsedWithinIt) {
    // Number fields are filled too, so a four-byte count reads as 0x41414141. An operation that
    // used such a value as a length or an index without a limit would run into the guarded page.
    GuardedBytes record(std::vector<uint8_t>(row().recordSize, 'A')); // texts with no end
    // Stops here if there is no guarded block, since a null would only repeat the test above.
    ASSERT_NE(record.data(), nullptr);
    EXPECT_EQ(row().call(*plugin, record.data()), row().guardedGives);
    // For these rows the guarded record must be refused by its contents, after being read but
    // without going past its end.
    if (row().reaches == nullptr) {
        EXPECT_EQ(libraries().callCount(), 0);
        return;
    }
    // Exactly one call: none would mean that the record was refused early and its use never
    // tested.
    EXPECT_EQ(libraries().countCalls(row().reaches), 1);
    if (row().text.label != nullptr) {
        // Fewer characters mean that the last one was given up for a terminator, more mean that
        // the reading went on into what follows the field.
        EXPECT_EQ(handedText(), std::string(row().text.width, 'A'));
    }
}

// Gives names such as legacydev_Login_info. The plug-in has to be part of it, because the same
// operation appears for several plug-ins and GoogleTest wants each name once.
std::string caseName(const ::testing::TestParamInfo<HostPointerRow>& info) {
    return std::string(pluginName(info.param.plugin)) + "_" + info.param.name;
}

// A new operation that takes a host pointer needs only a row in the table: both tests above then
// run for it.
INSTANTIATE_TEST_SUITE_P(EveryPluginOperation, HostPointers,
                         ::testing::ValuesIn(kOperationsTakingHostPointers), caseName);

} // namespace
