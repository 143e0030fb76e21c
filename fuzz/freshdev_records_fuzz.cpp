// New-generation device records of any content through freshdev's login and search translation.
#include "freshdev/quorvin_new_dev.h"
#include "fuzz/recorder_records_fuzz.h"
#include "standins/tavnet/control.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const RecorderLibraryControl library = {TavNetSdkCtl_Reset, TavNetSdkCtl_SetResult,
                                                   TavNetSdkCtl_SetOutBytes};
    return fuzzRecorderRecords<CQuorvinNewDev>(library, data, size);
}
