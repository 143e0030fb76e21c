// Calling operations by their position in the vtable, as a host built with Microsoft's compiler
// does, and checking what reached the stand-in libraries.
#pragma once

#include <cstdint>

typedef uint32_t Word;

// Position `position` of the object's vtable with `count` 32-bit argument words (thiscall:
// the object in ECX, the words on the stack, popped by the callee); the result in EAX, or in
// the floating-point stack for the one operation that returns a float.
Word callPosition(void* object, int position, const Word* words, int count);
float callPositionForFloat(void* object, int position, const Word* words, int count);

// One stand-in's control API, as the host imports it.
struct StandinControl {
    const char* name;
    int (*callCount)();
    const char* (*callName)(int call);
    int (*callArgCount)(int call);
    long long (*callArg)(int call, int arg);
    double (*callArgReal)(int call, int arg);
    long long (*callSequence)(int call);
    int (*findLastCall)(const char* function);
    int (*setResult)(const char* function, long long result);
    int (*setRealResult)(const char* function, double result);
};

#define KVR_STANDIN_CONTROL(prefix, label)                                                         \
    StandinControl {                                                                               \
        label, prefix##_CallCount, prefix##_CallName, prefix##_CallArgCount, prefix##_CallArg,     \
            prefix##_CallArgReal, prefix##_CallSequence, prefix##_FindLastCall,                    \
            prefix##_SetResult, prefix##_SetRealResult                                             \
    }

// A word of `sent` that is not compared (the address of a record the adapter translated).
constexpr int64_t kNotCompared = -0x7FFFFFFFFFFFFFFFLL;

// What one operation, called by position, must do.
struct PositionCall {
    int position;
    const StandinControl* library; // where the call must arrive; null: no library call at all
    const char* function;          // the library function it must reach
    Word words[6];                 // the host's argument words
    int wordCount;
    // The words the library must see, in its parameter order.
    int64_t sent[6];
    int sentCount;
    Word answer; // the library's result, scripted
    Word result; // what the operation returns
};

// Calls each row on the object and checks the result and what the library saw; a row without
// a library must reach none of `libraries`.
void checkPositionCalls(void* object, const PositionCall* rows, int count,
                        const StandinControl* libraries, int libraryCount);
