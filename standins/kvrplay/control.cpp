// The KvrPlaySdk stand-in's state and its control API; its functions are common/play_functions.cpp.
#include "standins/kvrplay/control.h"
#include "contract/vendor/play_sdk.h"
#include "standins/common/control_definitions.h"
#include "standins/common/play_names.h"
#include "standins/common/unload_owned.h"

namespace {

const char* const kFunctions[] = KVR_PLAY_STANDIN_FUNCTIONS;

// Freed at unload, after the notifier has ended its thread.
UnloadOwned<Library> ownedLibrary;

} // namespace

Library& standinLibrary() {
    return ownedLibrary.get([] {
        return new Library("KvrPlaySdk", Generation::None, kFunctions,
                           sizeof kFunctions / sizeof kFunctions[0]);
    });
}

long long controlCallOwnExport(Library&) {
    return (long long)KvrPlayGetSdkVersion();
}

KVR_STANDIN_CONTROL_FUNCTIONS(KVR_STANDIN_DEFINE_CONTROL, KvrPlaySdkCtl)
