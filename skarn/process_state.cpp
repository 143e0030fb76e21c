#include "skarn/process_state.h"

#include <thread>

#include "skarn/skarn_sdk.h"

namespace {

std::atomic<int> g_eventsInFlight{0};
thread_local int t_eventsEntered = 0;

} // namespace

std::atomic<CSkarnSdk*>& activeInstance() {
    static std::atomic<CSkarnSdk*> instance{nullptr};
    return instance;
}

int OnCoreEvent(long user, int event, int value1, int value2, const char* data, int length) {
    // Counted before the object is looked up: a destructor that cleared the slot and then sees
    // no event in flight knows none can still reach it.
    g_eventsInFlight.fetch_add(1);
    ++t_eventsEntered;
    int result = 0;
    if (CSkarnSdk* sdk = activeInstance().load()) {
        result = sdk->Callback(user, event, value1, value2, data, length);
    }
    --t_eventsEntered;
    g_eventsInFlight.fetch_sub(1);
    return result;
}

void waitForEventsInFlight() {
    while (g_eventsInFlight.load() > t_eventsEntered) {
        std::this_thread::yield();
    }
}
