// legacydev as the recorder suites (tests/recorders) see it.
#pragma once

#include <cstring>
#include <vector>

#include "contract/host_messages.h"
#include "contract/kvr_net_sdk.h"
#include "legacydev/quorvin_old_dev.h"
#include "tests/legacydev/library_control.h"
#include "tests/recorders/recorder.h"
#include "tests/support/test_bytes.h"

struct LegacydevRecorder {
    using Plugin = CQuorvinOldDev;
    using Preview = KVR_OLD_PREVIEW;
    using DeviceInfo = KVR_OLD_DEVICE_INFO;

    static const LibraryControl& net() { return kKvrNet; }
    static const LibraryControl& play() { return kKvrPlay; }
    KVR_RECORDER_LIBRARY_CALLS(KvrNetSdkCtl, KvrPlaySdkCtl)

    // Every event becomes message 4096, whatever its type.
    static constexpr long kEventNumber = 4096;
    static constexpr size_t kEventLength = 16;
    static const std::vector<long>& concurrentEventNumbers() {
        static const std::vector<long> numbers = {4096, 77};
        return numbers;
    }
    static constexpr size_t kConcurrentEventLength = 16;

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
