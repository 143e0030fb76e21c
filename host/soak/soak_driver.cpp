/*
 * Turns a burst counter into its delivery mode and picks the driver for a plug-in's class, leaving
 * every class but CSkarnSdk to the recorder soak to accept or refuse.
 */
#include "host/soak/soak_driver.h"

#include "host/soak/soak_cloud.h"
#include "host/soak/soak_recorders.h"

BurstMode burstModeOf(unsigned burst) {
    static const BurstMode kTurns[] = {BurstMode::Now, BurstMode::Later, BurstMode::HeldClock};
    return kTurns[burst % 3];
}

std::unique_ptr<SoakDriver> makeSoakDriver(const std::string& className, DevicePlugin& plugin,
                                           const SoakSettings& settings) {
    if (className == "CSkarnSdk") {
        return makeCloudSoak(plugin, settings);
    }
    return makeRecorderSoak(className, plugin, settings);
}
