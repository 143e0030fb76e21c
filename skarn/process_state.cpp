#include "skarn/process_state.h"

#include <thread>

#include "skarn/skarn_sdk.h"

namespace {

// Events between reading the slot and counting themselves in the object they found. Nothing
// inside that window blocks, so a destructor waits for it only an instant.
std::atomic<int> g_findingObject{0};

// The object this thread delivers an event into, and how many of its events it is inside of;
// a destructor running on this thread sets `object` to null, and the events then leave the
// object alone.
struct ThreadDelivery {
    CSkarnSdk* object;
    int entered;
};
thread_local ThreadDelivery t_delivery = {nullptr, 0};

// The active object, with this event counted in it; null when there is none.
CSkarnSdk* enterActiveObject() {
    g_findingObject.fetch_add(1);
    CSkarnSdk* sdk = skarnProcess().instance.current();
    if (sdk != nullptr) {
        __atomic_fetch_add(&SkarnDeliveries::countIn(*sdk), 1, __ATOMIC_SEQ_CST);
    }
    g_findingObject.fetch_sub(1);
    return sdk;
}

} // namespace

SkarnProcessState& skarnProcess() {
    static SkarnProcessState state;
    return state;
}

int OnCoreEvent(long user, int event, int value1, int value2, const char* data, int length) {
    CSkarnSdk* sdk = enterActiveObject();
    if (sdk == nullptr) {
        return 0;
    }
    const ThreadDelivery outer = t_delivery;
    t_delivery = {sdk, outer.object == sdk ? outer.entered + 1 : 1};
    const int result = sdk->Callback(user, event, value1, value2, data, length);
    // Destroyed from inside its own callback: its memory may be gone.
    const bool destroyed = t_delivery.object == nullptr;
    t_delivery = destroyed && outer.object == sdk ? ThreadDelivery{nullptr, 0} : outer;
    if (!destroyed) {
        __atomic_fetch_sub(&SkarnDeliveries::countIn(*sdk), 1, __ATOMIC_SEQ_CST);
    }
    return result;
}

int32_t& SkarnDeliveries::countIn(CSkarnSdk& sdk) {
    return sdk.eventsInside;
}

void SkarnDeliveries::waitOut(CSkarnSdk& sdk) {
    // An event that read the slot before the object left it has counted itself once this
    // window is empty; any later one finds another object or none.
    while (g_findingObject.load() != 0) {
        std::this_thread::yield();
    }
    int own = 0;
    if (t_delivery.object == &sdk) {
        own = t_delivery.entered;
        t_delivery.object = nullptr;
    }
    while (__atomic_load_n(&countIn(sdk), __ATOMIC_SEQ_CST) > own) {
        std::this_thread::yield();
    }
}
