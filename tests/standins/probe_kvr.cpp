// Linked against KvrNetSdk only.
#include "contract/vendor/kvr_net_sdk.h"
#include "probe.h"

// Exports the old-generation library's environment check and login; the device description that
// the login fills is dropped on return.
int kvrProbeCheckEnv() {
    return KvrNetCheckEnv();
}

long kvrProbeLogin(const char* address, unsigned int port, const char* user, const char* password) {
    KVR_OLD_DEVICE_INFO info{};
    return KvrNetLogin(const_cast<char*>(address), port, const_cast<char*>(user),
                       const_cast<char*>(password), &info);
}
