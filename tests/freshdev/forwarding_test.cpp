// Every forwarded operation reaches its like-named library function with the host's arguments
// unchanged, and returns the library's result unchanged.
#include <gtest/gtest.h>

#include "freshdev/quorvin_new_dev.h"
#include "tests/freshdev/library_control.h"
#include "tests/support/forwarding_check.h"

using forwarding::checkForwarded;
using forwarding::ForwardCase;

namespace {

#define PLAY_CASE(result, name, params, args)                                                      \
    {#name, &kTavPlay, &checkForwarded<&DevicePlugin::Quorvin_##name>},
#define NET_CASE(result, name, params, args)                                                       \
    {#name, &kTavNet, &checkForwarded<&DevicePlugin::Quorvin_##name>},

const ForwardCase kForwarded[] = {
    KVR_PLAY_FORWARDED_CALLS(PLAY_CASE) KVR_NET_FORWARDED_CALLS(NET_CASE)
        TAV_NET_FORWARDED_CALLS(NET_CASE)
    // Forwarded after a small step of their own: the ports widen, the window is remembered.
    {"KvrNetGetIPByDDNS", &kTavNet, &checkForwarded<&DevicePlugin::Quorvin_KvrNetGetIPByDDNS>},
    {"KvrNetSetWindowMsg", &kTavNet, &checkForwarded<&DevicePlugin::Quorvin_KvrNetSetWindowMsg>},
};

} // namespace

TEST(FreshdevForwarding, EveryForwardedOperationReachesItsLibraryUnchanged) {
    kTavNet.reset();
    kTavPlay.reset();
    CQuorvinNewDev plugin;
    int operation = 0;
    for (const ForwardCase& c : kForwarded) {
        SCOPED_TRACE(c.function);
        c.check(plugin, *c.library, c.function, ++operation);
    }
}
