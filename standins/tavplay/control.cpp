// The TavPlaySdk stand-in's state and its control API; its functions are common/play_functions.cpp.
#include "standins/tavplay/control.h"
#include "contract/play_sdk.h"
#include "standins/common/control_definitions.h"
#include "standins/common/play_names.h"

namespace {

const char* const kFunctions[] = KVR_PLAY_STANDIN_FUNCTIONS;

} // namespace

Library& standinLibrary() {
    // Never destroyed, like the network stand-ins' state.
    static Library* library = new Library("TavPlaySdk", Generation::None, kFunctions,
                                          sizeof kFunctions / sizeof kFunctions[0]);
    return *library;
}

long long controlCallOwnExport(Library&) {
    return (long long)KvrPlayGetSdkVersion();
}

KVR_STANDIN_CONTROL_FUNCTIONS(KVR_STANDIN_DEFINE_CONTROL, TavPlaySdkCtl)
