// The playback stand-ins' functions outside the shared list, and the names of all of them.
#pragma once

#include "contract/interface/forwarded_calls.h"
#include "standins/common/plain_call.h"

#define KVR_PLAY_STANDIN_PLAIN_CALLS(X)                                                            \
    X(int, KvrPlayStartup, (), ())                                                                 \
    X(int, KvrPlayCleanup, (), ())

#define KVR_PLAY_STANDIN_FUNCTIONS                                                                 \
    {                                                                                              \
        KVR_PLAY_STANDIN_PLAIN_CALLS(KVR_STANDIN_FUNCTION_NAME)                                    \
        KVR_PLAY_FORWARDED_CALLS(KVR_STANDIN_FUNCTION_NAME)                                        \
    }
