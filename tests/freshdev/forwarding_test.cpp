// The operations freshdev forwards: both libraries' plain lists, the new generation's own, and
// two forwarded after a small step of their own.
#include <gtest/gtest.h>

#include <vector>

#include "tests/freshdev/recorder.h"
#include "tests/recorders/forwarding_suite.h"

using forwarding::checkForwarded;
using forwarding::ForwardCase;

#define PLAY_CASE(result, name, params, args)                                                      \
    {#name, &kTavPlay, &checkForwarded<&DevicePlugin::Quorvin_##name>},
#define NET_CASE(result, name, params, args)                                                       \
    {#name, &kTavNet, &checkForwarded<&DevicePlugin::Quorvin_##name>},

const std::vector<ForwardCase>& FreshdevRecorder::forwardedCases() {
    static const std::vector<ForwardCase> cases = {
        KVR_PLAY_FORWARDED_CALLS(PLAY_CASE) KVR_NET_FORWARDED_CALLS(NET_CASE)
            TAV_NET_FORWARDED_CALLS(NET_CASE)
        // The ports widen, the window is remembered.
        {"KvrNetGetIPByDDNS", &kTavNet, &checkForwarded<&DevicePlugin::Quorvin_KvrNetGetIPByDDNS>},
        {"KvrNetSetWindowMsg", &kTavNet,
         &checkForwarded<&DevicePlugin::Quorvin_KvrNetSetWindowMsg>},
    };
    return cases;
}

INSTANTIATE_TYPED_TEST_SUITE_P(Freshdev, RecorderForwarding, FreshdevRecorder);
