// The exported class: lifetime, fixed answers and the one-line forwards.
#include "legacydev/quorvin_old_dev.h"

#include <cstring>

#include "contract/engine/preview_request.h"
#include "contract/plugin_kit/fixed_answers.h"
#include "contract/vendor/kvr_net_sdk.h"
#include "contract/vendor/play_sdk.h"
#include "legacydev/config_caches.h"
#include "legacydev/process_state.h"

CQuorvinOldDev::CQuorvinOldDev() : hostCallback(nullptr) {
    std::memset(m_configCache1008, 0, sizeof(m_configCache1008));
    std::memset(m_configCache1002, 0, sizeof(m_configCache1002));
    KvrPlayStartup();
    KvrNetStartup();
    legacydevProcess().instance.occupy(this);
}

// Copies copy the members and nothing else: they start no library and take no slot.
CQuorvinOldDev::CQuorvinOldDev(const CQuorvinOldDev& other) = default;
CQuorvinOldDev& CQuorvinOldDev::operator=(const CQuorvinOldDev& other) = default;

CQuorvinOldDev::~CQuorvinOldDev() {
    KvrNetCleanup();
    KvrPlayCleanup();
    legacydevConfigCaches().dropAll();
    legacydevProcess().instance.vacate(this);
}

KVR_DEFINE_OPERATION_BOXES(CQuorvinOldDev)

void CQuorvinOldDev::Quorvin_KvrCleanUp() {
    KvrNetCleanup();
    KvrPlayCleanup();
    legacydevConfigCaches().dropAll(); // the library's sessions ended with it
}

// Each entry of the two lists becomes one method that passes its arguments on unchanged. The
// method's name is the library function's with Quorvin_ in front, so a call that converts
// something or has another name must be written out by hand.
#define LEGACYDEV_FORWARD(result, name, params, args)                                              \
    result CQuorvinOldDev::Quorvin_##name params {                                                 \
        return name args;                                                                          \
    }
KVR_PLAY_FORWARDED_CALLS(LEGACYDEV_FORWARD)
KVR_NET_FORWARDED_CALLS(LEGACYDEV_FORWARD)
#undef LEGACYDEV_FORWARD

int CQuorvinOldDev::Quorvin_KvrNetSetWindowMsg(HWND window, unsigned int message) {
    return KvrNetSetWindowMsg(window, message);
}

// The library takes its ports as 32-bit values.
int CQuorvinOldDev::Quorvin_KvrNetGetIPByDDNS(char* server, unsigned short port, char* name,
                                              unsigned short nameLength, char* address) {
    return KvrNetGetIPByDDNS(server, port, name, nameLength, address);
}

long CQuorvinOldDev::Quorvin_KvrNetRealPlay(long login, QUORVIN_KVR_NET_PREVIEW* preview) {
    if (preview == nullptr) {
        return 0;
    }
    KVR_OLD_PREVIEW request = previewRequest<KVR_OLD_PREVIEW>(*preview);
    return KvrNetRealPlay(login, &request);
}

// Written by hand because the library's function has a different name, which the forwarding macro
// can't express.
int CQuorvinOldDev::Quorvin_KvrNetRemoteFormatDisk(long login, long disk) {
    return KvrNetFormatDisk(login, disk);
}

KVR_DEFINE_NO_PROVIDER_TABLES(CQuorvinOldDev)

int CQuorvinOldDev::IsSurportSubStream() {
    return 1;
}
