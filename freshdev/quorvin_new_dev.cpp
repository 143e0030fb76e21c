// The exported class: lifetime, fixed answers and the one-line forwards.
#include "freshdev/quorvin_new_dev.h"

#include "contract/engine/preview_request.h"
#include "contract/plugin_kit/fixed_answers.h"
#include "contract/vendor/play_sdk.h"
#include "contract/vendor/tav_net_sdk.h"
#include "freshdev/process_state.h"
#include "freshdev/relay_window.h"

CQuorvinNewDev::CQuorvinNewDev() : hostCallback(nullptr) {
    InitProperty();
    KvrPlayStartup();
    KvrNetStartup();
    freshdevProcess().instance.occupy(this);
    freshdevProcess().hostWindow = nullptr;
}

CQuorvinNewDev::~CQuorvinNewDev() {
    KvrNetCleanup();
    KvrPlayCleanup();
    endRelayDialog();
    freshdevProcess().instance.vacate(this);
}

KVR_DEFINE_OPERATION_BOXES(CQuorvinNewDev)

void CQuorvinNewDev::Quorvin_KvrCleanUp() {
    KvrNetCleanup();
    KvrPlayCleanup();
}

// Both params and args bring their own parentheses, so they are pasted as they stand.
#define FRESHDEV_FORWARD(result, name, params, args)                                               \
    result CQuorvinNewDev::Quorvin_##name params {                                                 \
        return name args;                                                                          \
    }
KVR_PLAY_FORWARDED_CALLS(FRESHDEV_FORWARD)
KVR_NET_FORWARDED_CALLS(FRESHDEV_FORWARD)
TAV_NET_FORWARDED_CALLS(FRESHDEV_FORWARD)
#undef FRESHDEV_FORWARD

int CQuorvinNewDev::Quorvin_KvrNetSetWindowMsg(HWND window, unsigned int message) {
    freshdevProcess().hostWindow = window;
    freshdevProcess().hostMessage = message;
    return KvrNetSetWindowMsg(window, message);
}

// The library takes its ports as 32-bit values.
int CQuorvinNewDev::Quorvin_KvrNetGetIPByDDNS(char* server, unsigned short port, char* name,
                                              unsigned short nameLength, char* address) {
    return KvrNetGetIPByDDNS(server, port, name, nameLength, address);
}

long CQuorvinNewDev::Quorvin_KvrNetRealPlay(long login, QUORVIN_KVR_NET_PREVIEW* preview) {
    if (preview == nullptr) {
        return 0;
    }
    TAV_NET_PREVIEW request = previewRequest<TAV_NET_PREVIEW>(*preview);
    return KvrNetRealPlay(login, &request);
}

int CQuorvinNewDev::IsSurportSubStream() {
    return 1;
}
