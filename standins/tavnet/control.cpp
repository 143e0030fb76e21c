// The TavNetSdk stand-in's state and its control API.
#include "standins/tavnet/control.h"
#include "contract/vendor/tav_net_sdk.h"
#include "standins/common/control_definitions.h"
#include "standins/common/plain_call.h"
#include "standins/common/unload_owned.h"
#include "standins/tavnet/plain_calls.h"

namespace {

const char* const kFunctions[] = {KVR_NET_FORWARDED_CALLS(KVR_STANDIN_FUNCTION_NAME)
                                      TAV_NET_FORWARDED_CALLS(KVR_STANDIN_FUNCTION_NAME)
                                          TAV_NET_STANDIN_PLAIN_CALLS(KVR_STANDIN_FUNCTION_NAME)
                                              TAV_NET_STANDIN_OWN_FUNCTIONS};

// Freed at unload, after the notifier has ended its thread.
UnloadOwned<Library> ownedLibrary;

} // namespace

Library& standinLibrary() {
    return ownedLibrary.get([] {
        return new Library("TavNetSdk", Generation::New, kFunctions,
                           sizeof kFunctions / sizeof kFunctions[0]);
    });
}

long long controlCallOwnExport(Library&) {
    return KvrNetCheckEnv();
}

KVR_STANDIN_CONTROL_FUNCTIONS(KVR_STANDIN_DEFINE_CONTROL, TavNetSdkCtl)
