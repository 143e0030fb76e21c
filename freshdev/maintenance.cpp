// Maintenance requests: each host record becomes a cleared library record of its own size; a
// null record is refused (0) before the library is called. Their outcomes arrive as
// notifications, so the host's ResultCallBack is never used.
#include "contract/vendor/tav_net_sdk.h"
#include "freshdev/maintenance_moves.h"
#include "freshdev/quorvin_new_dev.h"

namespace {

// The library record of a request, built in call-local storage of the record's own size.
template <typename Record>
Record libraryRequest(const RecordMoveTable<Record>& moves, const void* host) {
    Record record;
    writeLibraryRecord(moves, host, &record);
    return record;
}

} // namespace

int CQuorvinNewDev::Quorvin_KvrNetDevPing(long handle, QUORVIN_KVR_NET_PING_INFO* ping,
                                          ResultCallBack) {
    if (ping == nullptr) {
        return 0;
    }
    TAV_NET_PING request = libraryRequest(kFreshdevPingMoves, ping);
    return KvrNetDevPing(handle, &request);
}

int CQuorvinNewDev::Quorvin_KvrNetEmailTest(long handle, QUORVIN_KVR_NET_EMAIL_CONFIG* email,
                                            ResultCallBack) {
    if (email == nullptr) {
        return 0;
    }
    TAV_NET_EMAIL_TEST request = libraryRequest(kFreshdevEmailTestMoves, email);
    return KvrNetEmailTest(handle, &request);
}

int CQuorvinNewDev::Quorvin_KvrNetUpdateDevNetPara(QUORVIN_KVR_NET_UPDATEDEV_INFO* info) {
    if (info == nullptr) {
        return 0;
    }
    TAV_NET_UPDATEDEV request = libraryRequest(kFreshdevNetworkUpdateMoves, info);
    return KvrNetUpdateDevNetPara(&request);
}

// With value 0 the library gets no record at all, and the host record is not read (it may be
// null).
int CQuorvinNewDev::Quorvin_KvrNetManualCapture(long handle,
                                                QUORVIN_KVR_NET_MANUAL_CAPTURE_INFO* capture,
                                                int value) {
    if (value == 0) {
        return KvrNetManualCapture(handle, nullptr, 0);
    }
    if (capture == nullptr) {
        return 0;
    }
    TAV_NET_MANUAL_CAPTURE request = libraryRequest(kFreshdevManualCaptureMoves, capture);
    return KvrNetManualCapture(handle, &request, value);
}

int CQuorvinNewDev::Quorvin_KvrNetHardDiskFormat(long handle, QUORVIN_KVR_NET_HARDDISK* disk,
                                                 ResultCallBack) {
    if (disk == nullptr) {
        return 0;
    }
    TAV_NET_HARDDISK request = libraryRequest(kFreshdevDiskFormatMoves, disk);
    return KvrNetHardDiskFormat(handle, &request);
}

int CQuorvinNewDev::Quorvin_KvrNetWifiSearch(long handle, ResultCallBack) {
    return KvrNetWifiSearch(handle);
}

int CQuorvinNewDev::Quorvin_KvrNetWifiConnect(long handle, QUORVIN_KVR_NET_WIFI_PARM_INFO* wifi,
                                              ResultCallBack) {
    if (wifi == nullptr) {
        return 0;
    }
    TAV_NET_WIFI_PARM request = libraryRequest(kFreshdevWifiConnectMoves, wifi);
    return KvrNetWifiConnect(handle, &request);
}

int CQuorvinNewDev::Quorvin_KvrNet3GConnect(long handle, QUORVIN_KVR_NET_WIRELESS3GCONFIG* config,
                                            ResultCallBack) {
    if (config == nullptr) {
        return 0;
    }
    TAV_NET_3G_CONFIG request = libraryRequest(kFreshdev3GConnectMoves, config);
    return KvrNet3GConnect(handle, &request);
}

int CQuorvinNewDev::Quorvin_KvrNetPPPOEConnect(long handle, QUORVIN_KVR_NET_PPPOE_CONFIG* config,
                                               ResultCallBack) {
    if (config == nullptr) {
        return 0;
    }
    TAV_NET_PPPOE request = libraryRequest(kFreshdevPppoeConnectMoves, config);
    return KvrNetPPPOEConnect(handle, &request);
}
