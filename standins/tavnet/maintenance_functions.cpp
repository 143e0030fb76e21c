// TavNetSdk: maintenance requests. Each logs the record it was given; the simulated recorder
// accepts them, and reports a wifi search and a 3G connection with a message shortly after.
#include "contract/tav_net_sdk.h"
#include "standins/common/net_calls.h"
#include "standins/common/plain_call.h"

namespace {

// Sizes of the library's request records.
constexpr size_t kPingSize = 28;
constexpr size_t kEmailSize = 340;
constexpr size_t kNetworkUpdateSize = 104;
constexpr size_t kManualCaptureSize = 9;
constexpr size_t kDiskFormatSize = 16;
constexpr size_t kWifiSize = 112;
constexpr size_t kCellularSize = 184;
constexpr size_t kPppoeSize = 88;

} // namespace

SDK_API int SDK_CALL KvrNetDevPing(long handle, void* ping) {
    return answerRequest(standinLibrary(), "KvrNetDevPing", loggedArgs(handle, ping), "ping", ping,
                         kPingSize);
}

SDK_API int SDK_CALL KvrNetEmailTest(long handle, void* email) {
    return answerRequest(standinLibrary(), "KvrNetEmailTest", loggedArgs(handle, email), "email",
                         email, kEmailSize);
}

SDK_API int SDK_CALL KvrNetUpdateDevNetPara(void* update) {
    return answerRequest(standinLibrary(), "KvrNetUpdateDevNetPara", loggedArgs(update), "update",
                         update, kNetworkUpdateSize);
}

SDK_API int SDK_CALL KvrNetManualCapture(long handle, void* capture, int value) {
    return answerRequest(standinLibrary(), "KvrNetManualCapture",
                         loggedArgs(handle, capture, value), "capture", capture,
                         kManualCaptureSize);
}

SDK_API int SDK_CALL KvrNetHardDiskFormat(long handle, void* disk) {
    return answerRequest(standinLibrary(), "KvrNetHardDiskFormat", loggedArgs(handle, disk), "disk",
                         disk, kDiskFormatSize);
}

SDK_API int SDK_CALL KvrNetWifiConnect(long handle, void* wifi) {
    return answerRequest(standinLibrary(), "KvrNetWifiConnect", loggedArgs(handle, wifi), "wifi",
                         wifi, kWifiSize);
}

SDK_API int SDK_CALL KvrNetPPPOEConnect(long handle, void* config) {
    return answerRequest(standinLibrary(), "KvrNetPPPOEConnect", loggedArgs(handle, config),
                         "pppoe", config, kPppoeSize);
}

SDK_API int SDK_CALL KvrNetWifiSearch(long handle) {
    Library& library = standinLibrary();
    Answer answer = beginCall(library, CallRecord{"KvrNetWifiSearch", loggedArgs(handle), {}});
    return scriptedOr<int>(answer, [&] { return reportWifiList(library, handle); });
}

SDK_API int SDK_CALL KvrNet3GConnect(long handle, void* config) {
    Library& library = standinLibrary();
    CallRecord call{"KvrNet3GConnect", loggedArgs(handle, config), {}};
    if (config != nullptr) {
        call.addBytes("cellular", config, kCellularSize);
    }
    Answer answer = beginCall(library, std::move(call));
    return scriptedOr<int>(answer, [&] { return reportCellularStatus(library, handle); });
}
