// The KvrNetSdk stand-in's state and its control API.
#include "standins/kvrnet/control.h"
#include "contract/vendor/kvr_net_sdk.h"
#include "standins/common/control_definitions.h"
#include "standins/common/plain_call.h"
#include "standins/common/unload_owned.h"
#include "standins/kvrnet/plain_calls.h"

namespace {

// Built from the same row lists that define the plain functions, so a new row there is also known
// here by name.
const char* const kFunctions[] = {KVR_NET_FORWARDED_CALLS(KVR_STANDIN_FUNCTION_NAME)
                                      KVR_OLD_STANDIN_PLAIN_CALLS(KVR_STANDIN_FUNCTION_NAME)
                                          KVR_OLD_STANDIN_OWN_FUNCTIONS};

// Freed at unload, after the notifier has ended its thread.
UnloadOwned<Library> ownedLibrary;

} // namespace

// The exported functions and the control API share this one object; the first call creates it, and
// later calls skip the lambda.
Library& standinLibrary() {
    return ownedLibrary.get([] {
        return new Library("KvrNetSdk", Generation::Old, kFunctions,
                           sizeof kFunctions / sizeof kFunctions[0]);
    });
}

// Needs no library state of its own: the result is whatever the exported function returns.
long long controlCallOwnExport(Library&) {
    return KvrNetCheckEnv();
}

KVR_STANDIN_CONTROL_FUNCTIONS(KVR_STANDIN_DEFINE_CONTROL, KvrNetSdkCtl)
KVR_NET_HOLD_CONTROL_FUNCTIONS(KVR_STANDIN_DEFINE_CONTROL, KvrNetSdkCtl)
