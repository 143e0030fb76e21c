// Maintenance requests: each host record becomes a cleared library record of its own size.
// Their outcomes arrive as notifications, so the host's ResultCallBack is never used.
#include <cstdint>

#include "contract/tav_net_sdk.h"
#include "freshdev/maintenance_moves.h"
#include "freshdev/quorvin_new_dev.h"

namespace {

// A library request record built in call-local storage.
struct RequestRecord {
    alignas(4) uint8_t bytes[kLargestMaintenanceRecord];

    RequestRecord(const MoveTable& moves, const void* host) {
        writeLibraryRecord(moves, host, bytes);
    }
};

} // namespace

int CQuorvinNewDev::Quorvin_KvrNetDevPing(long handle, QUORVIN_KVR_NET_PING_INFO* ping,
                                          ResultCallBack) {
    RequestRecord request(kFreshdevPingMoves, ping);
    return KvrNetDevPing(handle, request.bytes);
}

int CQuorvinNewDev::Quorvin_KvrNetEmailTest(long handle, QUORVIN_KVR_NET_EMAIL_CONFIG* email,
                                            ResultCallBack) {
    RequestRecord request(kFreshdevEmailTestMoves, email);
    return KvrNetEmailTest(handle, request.bytes);
}

int CQuorvinNewDev::Quorvin_KvrNetUpdateDevNetPara(QUORVIN_KVR_NET_UPDATEDEV_INFO* info) {
    RequestRecord request(kFreshdevNetworkUpdateMoves, info);
    return KvrNetUpdateDevNetPara(request.bytes);
}

// With value 0 the library gets no record at all, and the host record is not read.
int CQuorvinNewDev::Quorvin_KvrNetManualCapture(long handle,
                                                QUORVIN_KVR_NET_MANUAL_CAPTURE_INFO* capture,
                                                int value) {
    if (value == 0) {
        return KvrNetManualCapture(handle, nullptr, 0);
    }
    RequestRecord request(kFreshdevManualCaptureMoves, capture);
    return KvrNetManualCapture(handle, request.bytes, value);
}

int CQuorvinNewDev::Quorvin_KvrNetHardDiskFormat(long handle, QUORVIN_KVR_NET_HARDDISK* disk,
                                                 ResultCallBack) {
    RequestRecord request(kFreshdevDiskFormatMoves, disk);
    return KvrNetHardDiskFormat(handle, request.bytes);
}

int CQuorvinNewDev::Quorvin_KvrNetWifiSearch(long handle, ResultCallBack) {
    return KvrNetWifiSearch(handle);
}

int CQuorvinNewDev::Quorvin_KvrNetWifiConnect(long handle, QUORVIN_KVR_NET_WIFI_PARM_INFO* wifi,
                                              ResultCallBack) {
    RequestRecord request(kFreshdevWifiConnectMoves, wifi);
    return KvrNetWifiConnect(handle, request.bytes);
}

int CQuorvinNewDev::Quorvin_KvrNet3GConnect(long handle, QUORVIN_KVR_NET_WIRELESS3GCONFIG* config,
                                            ResultCallBack) {
    RequestRecord request(kFreshdev3GConnectMoves, config);
    return KvrNet3GConnect(handle, request.bytes);
}

int CQuorvinNewDev::Quorvin_KvrNetPPPOEConnect(long handle, QUORVIN_KVR_NET_PPPOE_CONFIG* config,
                                               ResultCallBack) {
    RequestRecord request(kFreshdevPppoeConnectMoves, config);
    return KvrNetPPPOEConnect(handle, request.bytes);
}
