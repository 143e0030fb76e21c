// Live view, audio, volume and PTZ: single core calls, their results turned into the host's
// convention.
#include "contract/vendor/skarn_core.h"
#include "skarn/core_result.h"
#include "skarn/ptz_codes.h"
#include "skarn/skarn_sdk.h"
#include "skarn/terminated_text.h"

// The preview record names the camera; its first word and stream flag are not read. The core
// reads the camera's text to its terminator, so it gets a terminated copy of the field.
long CSkarnSdk::Quorvin_KvrNetRealPlay(long, QUORVIN_KVR_NET_PREVIEW* preview) {
    if (preview == nullptr) {
        return -1;
    }
    const TerminatedText camera(preview->szText16);
    return SKC_StartPlay(coreHandle, int(preview->dwValue12), camera.c_str(),
                         int(preview->dwValue80), "", preview->byData84);
}

int CSkarnSdk::Quorvin_KvrNetStopRealPlay(long realPlay) {
    return hostResult(SKC_StopPlay(coreHandle, int(realPlay)));
}

int CSkarnSdk::Quorvin_KvrNetOpenSound(long realPlay) {
    return hostResult(SKC_PlayerSetAudioState(coreHandle, int(realPlay), 1));
}

int CSkarnSdk::Quorvin_KvrNetCloseSound(long realPlay) {
    return hostResult(SKC_PlayerSetAudioState(coreHandle, int(realPlay), 0));
}

int CSkarnSdk::Quorvin_KvrNetSetVolume(long realPlay, long, long volume) {
    return hostResult(SKC_PlayerSetVolume(coreHandle, int(realPlay), int(volume)));
}

int CSkarnSdk::Quorvin_KvrNetGetVolume(long realPlay, long* left, long* right) {
    if (left == nullptr || right == nullptr) {
        return 0;
    }
    const int level = SKC_PlayerGetVolume(coreHandle, int(realPlay));
    if (level < 0 || level > 100) {
        return 0;
    }
    *left = level;
    *right = level;
    return 1;
}

int CSkarnSdk::Quorvin_KvrNetRealPTZControlWithSpeed(long realPlay, unsigned long command, int stop,
                                                     unsigned long speed) {
    const int coreCommand = corePtzCommand(uint32_t(command), stop);
    if (coreCommand >= 0) {
        SKC_PTZCtrl(coreHandle, int(realPlay), coreCommand, int(speed));
    }
    return 0;
}
