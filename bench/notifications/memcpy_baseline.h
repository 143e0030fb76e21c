// The baseline the translation benchmarks report against: a plain copy of the host payload.
#pragma once

#include <cstddef>

// Nanoseconds one memcpy of `length` bytes takes, measured now.
double memcpyNanoseconds(size_t length);
