// Old-generation device records of any content through legacydev's login and search translation.
#include "fuzz/recorder_records_fuzz.h"
#include "legacydev/quorvin_old_dev.h"
#include "standins/kvrnet/control.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const RecorderLibraryControl library = {KvrNetSdkCtl_Reset, KvrNetSdkCtl_SetResult,
                                                   KvrNetSdkCtl_SetOutBytes};
    return fuzzRecorderRecords<CQuorvinOldDev>(library, data, size);
}
