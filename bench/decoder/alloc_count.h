// Counts heap allocations while counting is on, through a malloc hook in this program (every
// library in the process allocates through it). Which library asked is not told apart: the
// decoder library carries its FFmpeg inside it, so its own requests and libavcodec's come from
// one file.
#pragma once

namespace alloc_count {

void start(); // resets and starts counting
long stop();  // the allocations since start()

} // namespace alloc_count
