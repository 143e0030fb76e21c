// The configuration commands legacydev supports, one row each, and their field moves.
#pragma once

#include <cstddef>

#include "contract/engine/config_engine.h"

extern const ConfigCommands kLegacydevConfigCommands;

// The library records two host commands share, cached per login handle.
extern const ConfigCaches::Record kLegacydevCachedRecords[];
extern const size_t kLegacydevCachedRecordCount;
