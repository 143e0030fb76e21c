// Counts heap allocations while counting is on, through a malloc hook in this program (every
// library in the process allocates through it). Each allocation is charged to the first caller
// on its stack outside libc and libavutil: the wrapper (libskarndec) or libavcodec/libswscale.
#pragma once

namespace alloc_count {

struct Counts {
    long total = 0;
    long byWrapper = 0; // libskarndec asked for it, itself or through libavutil
};

void start(); // resets and starts counting (the first call also readies the stack walker)
Counts stop();

} // namespace alloc_count
