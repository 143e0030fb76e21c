// Kernel handles and the one kind of kernel object the plug-ins use: events.
#include "platform/win32.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

#include "standins/common/unload_owned.h"

namespace {

struct Event {
    bool manualReset = false;
    bool signalled = false;
    std::mutex lock;
    std::condition_variable changed;
};

// Handle values are never reused, so a closed handle stays invalid.
struct HandleTable {
    std::mutex lock;
    std::map<UINT_PTR, std::shared_ptr<Event>> events;
    UINT_PTR nextHandle = 0x100;
};

// Freed when this library unloads; plug-ins may close handles from their own static
// destructors, which run before.
UnloadOwned<HandleTable> ownedHandles;

HandleTable& handles() {
    return ownedHandles.get();
}

// A waiter keeps the event alive even if another thread closes the handle meanwhile.
std::shared_ptr<Event> eventOf(HANDLE handle) {
    HandleTable& table = handles();
    std::lock_guard<std::mutex> guard(table.lock);
    auto found = table.events.find(reinterpret_cast<UINT_PTR>(handle));
    if (found == table.events.end()) {
        return nullptr;
    }
    return found->second;
}

bool takeSignal(Event& event) {
    if (!event.signalled) {
        return false;
    }
    if (!event.manualReset) {
        event.signalled = false;
    }
    return true;
}

} // namespace

HANDLE WINAPI CreateEventA(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState,
                           LPCSTR name) {
    if (name != nullptr) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    auto event = std::make_shared<Event>();
    event->manualReset = manualReset != FALSE;
    event->signalled = initialState != FALSE;

    HandleTable& table = handles();
    std::lock_guard<std::mutex> guard(table.lock);
    UINT_PTR handle = table.nextHandle;
    table.nextHandle += 4;
    table.events[handle] = event;
    SetLastError(ERROR_SUCCESS);
    return reinterpret_cast<HANDLE>(handle);
}

BOOL WINAPI SetEvent(HANDLE handle) {
    std::shared_ptr<Event> event = eventOf(handle);
    if (!event) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    {
        std::lock_guard<std::mutex> guard(event->lock);
        event->signalled = true;
    }
    // After the lock is let go, so a waiter that wakes at once does not block on it again. An
    // auto-reset event's one signal needs one waiter awake: the first to look takes it.
    if (event->manualReset) {
        event->changed.notify_all();
    } else {
        event->changed.notify_one();
    }
    return TRUE;
}

BOOL WINAPI ResetEvent(HANDLE handle) {
    std::shared_ptr<Event> event = eventOf(handle);
    if (!event) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard<std::mutex> guard(event->lock);
    event->signalled = false;
    return TRUE;
}

DWORD WINAPI WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    std::shared_ptr<Event> event = eventOf(handle);
    if (!event) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    std::unique_lock<std::mutex> guard(event->lock);
    auto signalTaken = [&event] { return takeSignal(*event); };
    if (milliseconds == INFINITE) {
        event->changed.wait(guard, signalTaken);
        return WAIT_OBJECT_0;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    return event->changed.wait_until(guard, deadline, signalTaken) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

BOOL WINAPI CloseHandle(HANDLE handle) {
    HandleTable& table = handles();
    std::lock_guard<std::mutex> guard(table.lock);
    if (table.events.erase(reinterpret_cast<UINT_PTR>(handle)) == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
