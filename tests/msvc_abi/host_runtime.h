// What a host built with Microsoft's compiler and no C runtime needs: output, a tally of checks,
// and placement of an object in memory the host allocated.
#pragma once

#include <cstddef>
#include <cstdint>

void print(const char* text);
void printNumber(uint32_t value);

// Counts a check; a failed one is printed with what it saw and what it expected.
void check(bool passed, const char* what, uint32_t seen, uint32_t expected);
void checkEqual(const char* what, uint32_t seen, uint32_t expected);
int failures();

inline void* operator new(size_t, void* where) noexcept {
    return where;
}
inline void operator delete(void*, void*) noexcept {}

bool textsEqual(const char* left, const char* right);
