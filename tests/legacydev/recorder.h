// legacydev as the recorder suites (tests/recorders) see it.
#pragma once

#include <cstring>
#include <vector>

#include "contract/interface/host_messages.h"
#include "contract/vendor/kvr_net_sdk.h"
#include "legacydev/quorvin_old_dev.h"
#include "tests/legacydev/config_expected.h"
#include "tests/legacydev/library_control.h"
#include "tests/recorders/recorder.h"
#include "tests/support/forwarding_check.h"
#include "tests/support/test_bytes.h"

struct LegacydevRecorder {
    using Plugin = CQuorvinOldDev;
    using Preview = KVR_OLD_PREVIEW;
    using DeviceInfo = KVR_OLD_DEVICE_INFO;

    static const LibraryControl& net() { return kKvrNet; }
    static const LibraryControl& play() { return kKvrPlay; }
    KVR_RECORDER_LIBRARY_CALLS(KvrNetSdkCtl, KvrPlaySdkCtl)

    // The plainly forwarded operations (forwarding_test.cpp).
    static const std::vector<forwarding::ForwardCase>& forwardedCases();

    // Every event becomes message 4096, whatever its type.
    static constexpr long kEventNumber = 4096;
    static constexpr size_t kEventLength = 16;
    static const std::vector<long>& concurrentEventNumbers() {
        static const std::vector<long> numbers = {4096, 77};
        return numbers;
    }
    static constexpr size_t kConcurrentEventLength = 16;

    // Every command of the expected tables but the pass-through one, which hands the host's
    // buffer over as it is.
    static std::vector<ConfigCommand> configCommands() {
        std::vector<ConfigCommand> commands;
        for (const legacy_config::CommandRow& row : legacy_config::commandRows()) {
            if (!row.passThrough) {
                commands.push_back({row.host, row.librarySize, row.extent});
            }
        }
        return commands;
    }
    // The new generation's commands, and codes of no table.
    static std::vector<uint32_t> refusedConfigCodes() {
        return {0x1000, 0x100A, 0x100B, 0x100F, 0x1010, 0x1011, 0x1014,    0x1017, 0x1018,
                0x1019, 0x1100, 0x1103, 0x1104, 0x1105, 0x1201, 0x1203,    0x1301, 0x1304,
                0x1401, 0x1402, 0,      0x0FFF, 0x101C, 0x2000, 0xFFFFFFFF};
    }
    // The network record (0x1008) on the library's side, shared with 0x1009, and where its
    // value at host 78 lands.
    static constexpr size_t kNetworkRecordSize = 324;
    static constexpr size_t kNetworkValueOffset = 316;

    // The documented field table, written out apart from the adapter's; the device kind is
    // always 4.
    static Bytes expectedLoginRecord(const Bytes& library) {
        struct Span {
            size_t host;
            size_t library;
            size_t width;
        };
        static const Span kDocumentedFields[] = {
            {0, 0, 1},   {1, 1, 1},   {2, 2, 1},   {3, 3, 1},    {4, 4, 1},
            {5, 5, 1},   {8, 6, 2},   {138, 8, 2}, {140, 10, 2}, {10, 12, 8},
            {18, 20, 2}, {20, 22, 2}, {22, 24, 6}, {28, 30, 2},  {6, 32, 1},
        };
        Bytes host(sizeof(QUORVIN_KVR_NET_DEVICE_INFO), 0);
        for (const Span& span : kDocumentedFields) {
            std::memcpy(&host[span.host], &library[span.library], span.width);
        }
        host[352] = 4; // dwDevKind
        return host;
    }
};
