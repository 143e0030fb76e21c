// State legacydev keeps once per process: the instance slot, through which the library's events
// find their adapter (the library's event function takes no object).
#pragma once

#include "contract/plugin_kit/instance_slot.h"

class CQuorvinOldDev;

struct LegacydevProcessState {
    InstanceSlot<CQuorvinOldDev> instance;
};

LegacydevProcessState& legacydevProcess();
