// The instance slot: the most recently constructed CQuorvinOldDev, which hears the library's
// events (the library's event function takes no object).
#pragma once

#include <atomic>

class CQuorvinOldDev;

std::atomic<CQuorvinOldDev*>& legacydevInstance();
