// State skarn keeps once per process: the instance slot, through which core events find their
// object, and how the events running in an object are counted, so an object is never freed while
// an event still runs in it.
#pragma once

#include <cstdint>

#include "contract/plugin_kit/instance_slot.h"
#include "contract/vendor/skarn_core.h"

class CSkarnSdk;

struct SkarnProcessState {
    InstanceSlot<CSkarnSdk> instance;
};

SkarnProcessState& skarnProcess();

// The event function handed to every core: forwards all six arguments to Callback of the slot's
// object, or drops the event (0) while there is none.
int OnCoreEvent(long user, int event, int value1, int value2, const char* data, int length);

// The counting of core events inside one object, for its destructor. The count lives in the
// object, which stays until its destructor has seen the count fall.
struct SkarnDeliveries {
    // Returns once no event runs in the object, other than those this thread is inside of;
    // events of other objects are not waited for. The object has left the slot.
    static void waitOut(CSkarnSdk& sdk);
    static int32_t& countIn(CSkarnSdk& sdk);
};
