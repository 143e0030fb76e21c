// The soak of the cloud camera plug-in, skarn.
#pragma once

#include <memory>

#include "host/soak/soak_driver.h"

std::unique_ptr<SoakDriver> makeCloudSoak(DevicePlugin& plugin, const SoakSettings& settings);
