// The configuration caches of every login handle of the process: handles are the library's,
// shared by every CQuorvinOldDev object, so copies of an object see the same caches.
#pragma once

#include "contract/engine/config_caches.h"

ConfigCaches& legacydevConfigCaches();
