// freshdev as the recorder suites (tests/recorders) see it.
#pragma once

#include <cstring>
#include <vector>

#include "contract/interface/host_messages.h"
#include "contract/vendor/tav_net_sdk.h"
#include "freshdev/quorvin_new_dev.h"
#include "tests/freshdev/config_expected.h"
#include "tests/freshdev/library_control.h"
#include "tests/recorders/recorder.h"
#include "tests/support/forwarding_check.h"
#include "tests/support/test_bytes.h"

struct FreshdevRecorder {
    using Plugin = CQuorvinNewDev;
    using Preview = TAV_NET_PREVIEW;
    using DeviceInfo = TAV_NET_DEVICE_INFO;

    static const LibraryControl& net() { return kTavNet; }
    static const LibraryControl& play() { return kTavPlay; }
    KVR_RECORDER_LIBRARY_CALLS(TavNetSdkCtl, TavPlaySdkCtl)

    // The plainly forwarded operations (forwarding_test.cpp).
    static const std::vector<forwarding::ForwardCase>& forwardedCases();

    static constexpr long kEventNumber = KVR_NET_MSG_EVENT;
    static constexpr size_t kEventLength = 100;
    // A list of records and a single one, in turn.
    static const std::vector<long>& concurrentEventNumbers() {
        static const std::vector<long> numbers = {KVR_NET_MSG_WIFI_LIST, KVR_NET_MSG_EVENT};
        return numbers;
    }
    static constexpr size_t kConcurrentEventLength = 3360;

    // Every command of the expected tables.
    static std::vector<ConfigCommand> configCommands() {
        std::vector<ConfigCommand> commands;
        for (const fresh_config::CommandRow& row : fresh_config::commandRows()) {
            commands.push_back({row.host, row.librarySize, row.extent});
        }
        return commands;
    }
    static std::vector<uint32_t> refusedConfigCodes() {
        return {0x1019, 0x101B, 0,      0x0FFF, 0x101C, 0x1106, 0x1200,
                0x1204, 0x1300, 0x1305, 0x1400, 0x1403, 0x2001, 0xFFFFFFFF};
    }
    // The network record (0x1008) on the library's side, and where its value at host 78 lands.
    static constexpr size_t kNetworkRecordSize = 84;
    static constexpr size_t kNetworkValueOffset = 78;

    // The field table as the device documentation gives it, written out apart from the
    // adapter's own table: the family byte becomes the device kind when it names one.
    static Bytes expectedLoginRecord(const Bytes& library) {
        struct Span {
            size_t host;
            size_t library;
            size_t width;
        };
        static const Span kDocumentedFields[] = {
            {0, 0, 1},      {1, 1, 1},      {2, 2, 1},       {3, 3, 1},   {4, 6, 1},
            {5, 10, 1},     {6, 132, 1},    {30, 4, 1},      {31, 5, 1},  {32, 7, 1},
            {33, 8, 1},     {34, 9, 1},     {35, 11, 1},     {36, 12, 4}, {40, 16, 28},
            {68, 44, 4},    {72, 48, 20},   {92, 68, 4},     {96, 72, 8}, {104, 80, 24},
            {132, 104, 12}, {144, 116, 16}, {160, 134, 192},
        };
        Bytes host(sizeof(QUORVIN_KVR_NET_DEVICE_INFO), 0);
        for (const Span& span : kDocumentedFields) {
            std::memcpy(&host[span.host], &library[span.library], span.width);
        }
        const uint8_t family = library[133];
        host[352] = family <= 3 ? family : 0;
        return host;
    }
};
