// The soak of the recorder plug-ins, freshdev and legacydev.
#pragma once

#include <memory>
#include <string>

#include "host/soak/soak_driver.h"

// The driver for a recorder plug-in of class `className`, or null when it is none.
std::unique_ptr<SoakDriver> makeRecorderSoak(const std::string& className, DevicePlugin& plugin,
                                             const SoakSettings& settings);
