// The KvrNetSdk stand-in's state and its control API.
#include "standins/kvrnet/control.h"
#include "contract/kvr_net_sdk.h"
#include "standins/common/control_definitions.h"
#include "standins/common/plain_call.h"
#include "standins/kvrnet/plain_calls.h"

namespace {

const char* const kFunctions[] = {KVR_NET_FORWARDED_CALLS(KVR_STANDIN_FUNCTION_NAME)
                                      KVR_OLD_STANDIN_PLAIN_CALLS(KVR_STANDIN_FUNCTION_NAME)
                                          KVR_OLD_STANDIN_OWN_FUNCTIONS};

} // namespace

Library& standinLibrary() {
    // Never destroyed: a notification thread may still run while the process exits.
    static Library* library = new Library("KvrNetSdk", Generation::Old, kFunctions,
                                          sizeof kFunctions / sizeof kFunctions[0]);
    return *library;
}

long long controlCallOwnExport(Library&) {
    return KvrNetCheckEnv();
}

KVR_STANDIN_CONTROL_FUNCTIONS(KVR_STANDIN_DEFINE_CONTROL, KvrNetSdkCtl)
KVR_NET_HOLD_CONTROL_FUNCTIONS(KVR_STANDIN_DEFINE_CONTROL, KvrNetSdkCtl)
