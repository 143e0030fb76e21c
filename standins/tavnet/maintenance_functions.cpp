// TavNetSdk: maintenance requests. Each logs the record it was given; the simulated recorder
// accepts them, and reports a wifi search and a 3G connection with a message shortly after.
#include "contract/vendor/tav_net_sdk.h"
#include "standins/common/net_calls.h"
#include "standins/common/plain_call.h"
#include "standins/world/world.h"

// What the simulated recorder reports is made in the library's records.
static_assert(kWifiRecordSize == sizeof(TAV_NET_WIFI_PARM));
// A size that differs stops the build here, before a report made with the shared size could be
// handed out as this struct. Equal sizes say nothing about the order of the fields.
static_assert(kCellularRecordSize == sizeof(TAV_NET_3G_CONFIG));

SDK_API int SDK_CALL KvrNetDevPing(long handle, TAV_NET_PING* ping) {
    // The pointer is passed twice: once among the logged arguments, and once with a label and a
    // byte count as the record itself. sizeof does not evaluate its operand, so a null ping is not
    // dereferenced here.
    return answerRequest(standinLibrary(), "KvrNetDevPing", loggedArgs(handle, ping), "ping", ping,
                         sizeof(*ping));
}

SDK_API int SDK_CALL KvrNetEmailTest(long handle, TAV_NET_EMAIL_TEST* email) {
    return answerRequest(standinLibrary(), "KvrNetEmailTest", loggedArgs(handle, email), "email",
                         email, sizeof(*email));
}

SDK_API int SDK_CALL KvrNetUpdateDevNetPara(TAV_NET_UPDATEDEV* update) {
    // This request has no handle, so the record's address is the whole argument log.
    return answerRequest(standinLibrary(), "KvrNetUpdateDevNetPara", loggedArgs(update), "update",
                         update, sizeof(*update));
}

SDK_API int SDK_CALL KvrNetManualCapture(long handle, TAV_NET_MANUAL_CAPTURE* capture, int value) {
    // The trailing value goes into the logged arguments only; the labelled bytes cover just the
    // capture record.
    return answerRequest(standinLibrary(), "KvrNetManualCapture",
                         loggedArgs(handle, capture, value), "capture", capture, sizeof(*capture));
}

SDK_API int SDK_CALL KvrNetHardDiskFormat(long handle, TAV_NET_HARDDISK* disk) {
    return answerRequest(standinLibrary(), "KvrNetHardDiskFormat", loggedArgs(handle, disk), "disk",
                         disk, sizeof(*disk));
}

SDK_API int SDK_CALL KvrNetWifiConnect(long handle, TAV_NET_WIFI_PARM* wifi) {
    return answerRequest(standinLibrary(), "KvrNetWifiConnect", loggedArgs(handle, wifi), "wifi",
                         wifi, sizeof(*wifi));
}

SDK_API int SDK_CALL KvrNetPPPOEConnect(long handle, TAV_NET_PPPOE* config) {
    return answerRequest(standinLibrary(), "KvrNetPPPOEConnect", loggedArgs(handle, config),
                         "pppoe", config, sizeof(*config));
}

SDK_API int SDK_CALL KvrNetWifiSearch(long handle) {
    Library& library = standinLibrary();
    // The braces at the end leave the call's record bytes empty, as a search takes no input
    // record.
    Answer answer = beginCall(library, CallRecord{"KvrNetWifiSearch", loggedArgs(handle), {}});
    return scriptedOr<int>(answer, [&] { return reportWifiList(library, handle); });
}

SDK_API int SDK_CALL KvrNet3GConnect(long handle, TAV_NET_3G_CONFIG* config) {
    Library& library = standinLibrary();
    CallRecord call{"KvrNet3GConnect", loggedArgs(handle, config), {}};
    // A null config is still logged as an argument, but has no bytes to attach.
    if (config != nullptr) {
        call.addBytes("cellular", config, sizeof(*config));
    }
    // The call is moved from here, so the bytes have to be attached before this line.
    Answer answer = beginCall(library, std::move(call));
    return scriptedOr<int>(answer, [&] { return reportCellularStatus(library, handle); });
}
