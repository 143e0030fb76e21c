// brokendev: a plug-in on the new-generation stand-ins that breaks the contract in known ways,
// for kvrhost conformance to find. It starts and stops its libraries as the contract says and
// forwards every listed operation but one; then:
// - Quorvin_KvrNetReserved answers 1, and GetDDNS writes a count, though neither reaches a
//   library (the defaults are 0 and an untouched count);
// - Quorvin_KvrNetStopRealPlay answers 1 without reaching the library;
// - Quorvin_KvrNetFindNextLog reads its record without looking, so a null record crashes it.
#include "brokendev/brokendev_export.h"
#include "contract/interface/device_plugin.h"
#include "contract/interface/forwarded_calls.h"
#include "contract/plugin_kit/plugin_factory.h"
#include "contract/vendor/play_sdk.h"
#include "contract/vendor/tav_net_sdk.h"

KVR_DECLARE_PLUGIN_FACTORY(BROKENDEV_API)

namespace {

class ForwardingPlugin : public DevicePlugin {
public:
    ForwardingPlugin() {
        KvrPlayStartup();
        KvrNetStartup();
    }
    ~ForwardingPlugin() override {
        KvrNetCleanup();
        KvrPlayCleanup();
    }
    void Quorvin_KvrCleanUp() override {
        KvrNetCleanup();
        KvrPlayCleanup();
    }

#define BROKENDEV_FORWARD(result, name, params, args)                                              \
    result Quorvin_##name params override {                                                        \
        return name args;                                                                          \
    }
    KVR_PLAY_FORWARDED_CALLS(BROKENDEV_FORWARD)
    KVR_NET_FORWARDED_CALLS(BROKENDEV_FORWARD)
    TAV_NET_FORWARDED_CALLS(BROKENDEV_FORWARD)
#undef BROKENDEV_FORWARD
};

class CBrokenDev : public ForwardingPlugin {
public:
    int Quorvin_KvrNetReserved(uint32_t) override { return 1; }
    const SDK_DDNS* GetDDNS(long& count) override {
        count = 3;
        return nullptr;
    }
    int Quorvin_KvrNetStopRealPlay(long) override { return 1; }
    int Quorvin_KvrNetFindNextLog(long, QUORVIN_KVR_NET_LOG* log) override {
        return *reinterpret_cast<volatile uint16_t*>(&log->wMajorType) == 0xFFFF ? 1 : 0;
    }
};

} // namespace

KVR_DEFINE_PLUGIN_FACTORY(CBrokenDev)
