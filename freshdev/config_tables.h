// The configuration commands freshdev supports, one row each, and their field moves.
#pragma once

#include <cstddef>

#include "contract/engine/config_engine.h"

extern const ConfigCommands kFreshdevConfigCommands;
