/* The control API of the KvrNetSdk stand-in: KvrNetSdkCtl_Reset, KvrNetSdkCtl_CallCount, ...
   (standins/common/control_api.h says what each does), and two of its own:

   HoldNextCall     the next call of a function waits inside the library, once logged, until
                    another call of the library arrives or timeoutMs pass; 0 when the library
                    has no such function. Reset lets a held call go.
   WaitHeld         waits until that call is held (or was); 1, or 0 after timeoutMs. */
#pragma once

#include "standins/common/control_api.h"

KVR_STANDIN_CONTROL_FUNCTIONS(KVR_STANDIN_DECLARE_CONTROL, KvrNetSdkCtl)

#define KVR_NET_HOLD_CONTROL_FUNCTIONS(X, P)                                                       \
    X(P, int, HoldNextCall, (const char* function, unsigned int timeoutMs),                        \
      (library, function, timeoutMs))                                                              \
    X(P, int, WaitHeld, (unsigned int timeoutMs), (library, timeoutMs))

KVR_NET_HOLD_CONTROL_FUNCTIONS(KVR_STANDIN_DECLARE_CONTROL, KvrNetSdkCtl)
