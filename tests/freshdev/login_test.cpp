// Login moves the library's device description into the host record, byte for byte as the
// table of fields says, and nothing else.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "contract/tav_net_sdk.h"
#include "freshdev/quorvin_new_dev.h"
#include "tests/freshdev/library_control.h"
#include "tests/support/test_bytes.h"

namespace {

// The field table as the device documentation gives it: {host offset, library offset, width}.
// Written out here independently of the adapter's own table, to check it.
struct Span {
    size_t host;
    size_t library;
    size_t width;
};
const Span kDocumentedFields[] = {
    {0, 0, 1},   {1, 1, 1},     {2, 2, 1},      {3, 3, 1},      {4, 6, 1},       {5, 10, 1},
    {6, 132, 1}, {30, 4, 1},    {31, 5, 1},     {32, 7, 1},     {33, 8, 1},      {34, 9, 1},
    {35, 11, 1}, {36, 12, 4},   {40, 16, 28},   {68, 44, 4},    {72, 48, 20},    {92, 68, 4},
    {96, 72, 8}, {104, 80, 24}, {132, 104, 12}, {144, 116, 16}, {160, 134, 192},
};

Bytes expectedHostRecord(const Bytes& library) {
    Bytes host(sizeof(QUORVIN_KVR_NET_DEVICE_INFO), 0);
    for (const Span& span : kDocumentedFields) {
        std::memcpy(&host[span.host], &library[span.library], span.width);
    }
    const uint8_t family = library[133];
    host[352] = family <= 3 ? family : 0;
    return host;
}

class FreshdevLogin : public ::testing::Test {
protected:
    void SetUp() override {
        kTavNet.reset();
        kTavPlay.reset();
    }

    // Logs in with the library scripted to answer `result` and describe the device as `library`.
    Bytes login(const Bytes& library, long long result, long* handle = nullptr) {
        TavNetSdkCtl_SetResult("KvrNetLogin", result);
        TavNetSdkCtl_SetOutBytes("KvrNetLogin", 4, library.data(), library.size());
        QUORVIN_KVR_NET_DEVICE_INFO info;
        std::memset(&info, 0xEE, sizeof(info)); // an earlier device's leftovers
        char address[] = "192.0.2.10";
        char user[] = "admin";
        char password[] = "secret";
        long login = plugin.Quorvin_KvrNetLogin(address, 8000, user, password, &info);
        if (handle != nullptr) {
            *handle = login;
        }
        Bytes host(sizeof(info));
        std::memcpy(host.data(), &info, sizeof(info));
        return host;
    }

    CQuorvinNewDev plugin;
};

} // namespace

TEST_F(FreshdevLogin, DistinctLibraryBytesLandWhereTheFieldTableSays) {
    Bytes library = distinctBytes(sizeof(TAV_NET_DEVICE_INFO));
    library[133] = 2;
    long handle = 0;
    EXPECT_EQ(login(library, 41, &handle), expectedHostRecord(library));
    EXPECT_EQ(handle, 41);
    const int call = TavNetSdkCtl_FindLastCall("KvrNetLogin");
    ASSERT_GE(call, 0);
    EXPECT_EQ(TavNetSdkCtl_CallArg(call, 1), 8000);
}

TEST_F(FreshdevLogin, FamilyByteBecomesDeviceKind) {
    const struct {
        uint8_t family;
        uint32_t kind;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {7, 0}, {255, 0}};
    for (const auto& c : cases) {
        Bytes library(sizeof(TAV_NET_DEVICE_INFO), 0);
        library[133] = c.family;
        Bytes host = login(library, 1);
        uint32_t kind;
        std::memcpy(&kind, &host[352], sizeof(kind));
        EXPECT_EQ(kind, c.kind) << "family " << int(c.family);
    }
}

TEST_F(FreshdevLogin, FailedLoginReturnsTheLibraryValueWithACleanRecord) {
    Bytes nothing(sizeof(TAV_NET_DEVICE_INFO), 0);
    for (long long result : {-1LL, -7LL, 0LL}) {
        long handle = 1;
        EXPECT_EQ(login(nothing, result, &handle), Bytes(sizeof(QUORVIN_KVR_NET_DEVICE_INFO), 0))
            << result;
        EXPECT_EQ(handle, result);
    }
}

// Ports are 16-bit on the host's side and reach the library whole, the top of the range too.
TEST_F(FreshdevLogin, PortsReachTheLibraryWhole) {
    char address[] = "192.0.2.10";
    char user[] = "admin";
    char password[] = "secret";
    char name[] = "recorder";
    char found[32] = "";
    QUORVIN_KVR_NET_DEVICE_INFO info;
    for (unsigned short port : {1, 8000, 32767, 32768, 65535}) {
        plugin.Quorvin_KvrNetLogin(address, port, user, password, &info);
        EXPECT_EQ(TavNetSdkCtl_CallArg(TavNetSdkCtl_FindLastCall("KvrNetLogin"), 1), port);
        plugin.Quorvin_KvrNetGetIPByDDNS(address, port, name, port, found);
        const int call = TavNetSdkCtl_FindLastCall("KvrNetGetIPByDDNS");
        EXPECT_EQ(TavNetSdkCtl_CallArg(call, 1), port);
        EXPECT_EQ(TavNetSdkCtl_CallArg(call, 3), port);
    }
}

TEST_F(FreshdevLogin, FullBlocksArriveWithoutTerminator) {
    Bytes library(sizeof(TAV_NET_DEVICE_INFO), 0);
    std::memset(&library[134], 'N', 32);
    Bytes host = login(library, 1);
    EXPECT_EQ(Bytes(host.begin() + 160, host.begin() + 192), Bytes(32, 'N'));
    EXPECT_EQ(host[192], 0);
}
