// Linked against TavNetSdk only.
#include "contract/vendor/tav_net_sdk.h"
#include "probe.h"

// Exports the same two calls bound to the new-generation library, whose login fills its own
// description type, dropped here.
int tavProbeCheckEnv() {
    return KvrNetCheckEnv();
}

long tavProbeLogin(const char* address, unsigned int port, const char* user, const char* password) {
    TAV_NET_DEVICE_INFO info{};
    return KvrNetLogin(const_cast<char*>(address), port, const_cast<char*>(user),
                       const_cast<char*>(password), &info);
}
