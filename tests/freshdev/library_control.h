// One stand-in library's control API as a value, so a table of cases can name the library each
// case reaches.
#pragma once

#include "standins/tavnet/control.h"
#include "standins/tavplay/control.h"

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
};

#define KVR_LIBRARY_CONTROL(prefix, label)                                                         \
    LibraryControl {                                                                               \
        label, prefix##_Reset, prefix##_SetResult, prefix##_SetRealResult, prefix##_FindLastCall,  \
            prefix##_CallCount, prefix##_CallArgCount, prefix##_CallArg, prefix##_CallArgReal      \
    }

inline const LibraryControl kTavNet = KVR_LIBRARY_CONTROL(TavNetSdkCtl, "TavNetSdk");
inline const LibraryControl kTavPlay = KVR_LIBRARY_CONTROL(TavPlaySdkCtl, "TavPlaySdk");
