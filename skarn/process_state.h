// What every CSkarnSdk of the process shares: the object core events reach, and the count of
// events being delivered, so an object is never freed while an event still runs in it.
#pragma once

#include <atomic>

#include "contract/skarn_core.h"

class CSkarnSdk;

std::atomic<CSkarnSdk*>& activeInstance();

// The event function handed to every core: forwards all six arguments to Callback of the active
// object, or drops the event (0) while there is none.
int OnCoreEvent(long user, int event, int value1, int value2, const char* data, int length);

// Returns once no event is being delivered, other than those this thread is inside of.
void waitForEventsInFlight();
