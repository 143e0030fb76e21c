// Counts heap allocations made anywhere in the process (glibc: malloc and friends replaced).
#pragma once

#include <cstddef>

size_t heapAllocations();
