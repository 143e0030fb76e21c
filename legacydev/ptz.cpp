// PTZ: two operations translate the host's codes through the table; tracking drops its third
// argument.
#include "contract/vendor/kvr_net_sdk.h"
#include "legacydev/ptz_codes.h"
#include "legacydev/quorvin_old_dev.h"

int CQuorvinOldDev::Quorvin_KvrNetRealPTZControlWithSpeed(long realPlay, unsigned long command,
                                                          int stop, unsigned long speed) {
    unsigned long code = 0;
    if (!libraryPtzCode(command, &code)) {
        return 0;
    }
    return KvrNetRealPTZControlWithSpeed(realPlay, code, stop, speed);
}

int CQuorvinOldDev::Quorvin_KvrNetRealPTZPreset(long realPlay, unsigned long command,
                                                unsigned long preset) {
    unsigned long code = 0;
    if (!libraryPtzCode(command, &code)) {
        return 0;
    }
    return KvrNetRealPTZPreset(realPlay, code, preset);
}

int CQuorvinOldDev::Quorvin_KvrNetRealPTZTrack(long realPlay, unsigned long command,
                                               unsigned long) {
    return KvrNetRealPTZTrack(realPlay, command);
}
