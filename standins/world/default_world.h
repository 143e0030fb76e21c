// The text of standins/world/default.world, built into the world library.
#pragma once

extern const char kDefaultWorldText[];
