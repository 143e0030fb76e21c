// Login moves the library's device description into the host record, byte for byte as the
// table of fields says, and nothing else.
#include <gtest/gtest.h>

#include <cstring>

#include "contract/vendor/tav_net_sdk.h"
#include "tests/freshdev/recorder.h"
#include "tests/recorders/login_suite.h"
#include "tests/support/test_bytes.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Freshdev, RecorderLogin, FreshdevRecorder);

namespace {

class FreshdevLogin : public RecorderLogin<FreshdevRecorder> {};

} // namespace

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
