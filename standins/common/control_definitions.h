// Defines a stand-in's control API: one row of KVR_STANDIN_CONTROL_FUNCTIONS becomes
// prefix_name, which calls control<name> (control_calls.h) on this library's state.
#pragma once

#include "standins/common/control_api.h"
#include "standins/common/control_calls.h"

#define KVR_STANDIN_DEFINE_CONTROL(prefix, result, name, params, args)                             \
    KVR_STANDIN_CONTROL_LINKAGE result prefix##_##name params {                                    \
        Library& library = standinLibrary();                                                       \
        return control##name args;                                                                 \
    }
