// TavNetSdk: start, stop, notifications, login, live view and every plainly answered function.
#include "contract/vendor/tav_net_sdk.h"
#include "standins/common/net_calls.h"
#include "standins/common/plain_call.h"
#include "standins/tavnet/plain_calls.h"

// Exports the network calls by forwarding their arguments, together with the one Library that
// standinLibrary() returns, to shared answer helpers. State therefore lives in that object and not
// here, and calls without a body of their own come from the lists at the end.
SDK_API int SDK_CALL KvrNetStartup() {
    return answerStartup(standinLibrary());
}

SDK_API int SDK_CALL KvrNetCleanup() {
    return answerCleanup(standinLibrary());
}

SDK_API int SDK_CALL KvrNetSetCallback(TavNetMessageFunc func) {
    return answerSetCallback(standinLibrary(), func);
}

SDK_API long SDK_CALL KvrNetLogin(char* address, unsigned int port, char* user, char* password,
                                  TAV_NET_DEVICE_INFO* info) {
    // sizeof *info is computed from the type alone, so a null info is not read here.
    return answerLogin(standinLibrary(), address, port, user, password, info, sizeof *info);
}

SDK_API long SDK_CALL KvrNetRealPlay(long login, TAV_NET_PREVIEW* preview) {
    return answerRealPlay(standinLibrary(), login, preview);
}

KVR_NET_FORWARDED_CALLS(KVR_STANDIN_PLAIN_CALL)
TAV_NET_FORWARDED_CALLS(KVR_STANDIN_PLAIN_CALL)
TAV_NET_STANDIN_PLAIN_CALLS(KVR_STANDIN_PLAIN_CALL)
