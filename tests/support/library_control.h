// One stand-in library's control API as a value, so a table of cases can name the library each
// case reaches.
#pragma once

struct LibraryControl {
    const char* name;
    void (*reset)();
    int (*setResult)(const char*, long long);
    int (*setRealResult)(const char*, double);
    int (*findLastCall)(const char*);
    int (*callCount)();
    int (*callArgCount)(int);
    long long (*callArg)(int, int);
    double (*callArgReal)(int, int);
    long long (*callSequence)(int);

    // Where the last call of a function stands among the calls of every library.
    long long lastCallSequence(const char* function) const {
        return callSequence(findLastCall(function));
    }
};

#define KVR_LIBRARY_CONTROL(prefix, label)                                                         \
    LibraryControl {                                                                               \
        label, prefix##_Reset, prefix##_SetResult, prefix##_SetRealResult, prefix##_FindLastCall,  \
            prefix##_CallCount, prefix##_CallArgCount, prefix##_CallArg, prefix##_CallArgReal,     \
            prefix##_CallSequence                                                                  \
    }
