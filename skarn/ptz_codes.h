// The host's PTZ commands as the core numbers them: a paired command has a start and a stop
// code (ten times the start), a single command one code whatever the stop flag says.
#pragma once

#include <cstddef>
#include <cstdint>

struct PtzCommandRow {
    uint32_t host;
    int start; // stop flag 0
    int stop;  // stop flag not 0
};

extern const PtzCommandRow kSkarnPtzCommands[];
extern const size_t kSkarnPtzCommandCount;

// The core's command, or -1 when the host command has none (no core call).
int corePtzCommand(uint32_t host, int stopFlag);
