// KvrNetSdk: start, stop, events, login, live view and every plainly answered function.
#include "contract/vendor/kvr_net_sdk.h"
#include "standins/common/net_calls.h"
#include "standins/common/plain_call.h"
#include "standins/kvrnet/plain_calls.h"

// Whichever function calls standinLibrary() first creates the library, so startup need not come
// first.
SDK_API int SDK_CALL KvrNetStartup() {
    return answerStartup(standinLibrary());
}

SDK_API int SDK_CALL KvrNetCleanup() {
    return answerCleanup(standinLibrary());
}

SDK_API int SDK_CALL KvrNetSetCallback(KvrNetEventFunc func) {
    return answerSetCallback(standinLibrary(), func);
}

SDK_API long SDK_CALL KvrNetLogin(char* address, unsigned int port, char* user, char* password,
                                  KVR_OLD_DEVICE_INFO* info) {
    // sizeof looks only at the type, so a null `info` is not dereferenced here.
    return answerLogin(standinLibrary(), address, port, user, password, info, sizeof *info);
}

SDK_API long SDK_CALL KvrNetRealPlay(long login, KVR_OLD_PREVIEW* preview) {
    // The preview loses its type here and is read as three 32-bit words, so its layout must match.
    return answerRealPlay(standinLibrary(), login, preview);
}

// Each row becomes an exported function that returns the scripted result, or else the default
// answer.
KVR_NET_FORWARDED_CALLS(KVR_STANDIN_PLAIN_CALL)
KVR_OLD_STANDIN_PLAIN_CALLS(KVR_STANDIN_PLAIN_CALL)
