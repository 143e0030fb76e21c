// The user state, the queue of each thread, and what happens when a thread with a queue ends.
#include "platform/standin/user_state.h"

#include <pthread.h>
#include <strings.h>

#include "standins/common/unload_owned.h"

namespace kvr_win32 {

namespace {

// Holds each thread's ThreadQueue pointer, so that pthreads calls endThreadQueue with it when the
// thread ends.
pthread_key_t queueKey;

// A thread that ends takes its windows with it; whoever still waits on it gets 0.
void endThreadQueue(void* value) {
    auto* queue = static_cast<ThreadQueue*>(value);
    UserState& state = userState();
    Lock guard(state.lock);
    for (auto it = state.windows.begin(); it != state.windows.end();) {
        if (it->second.thread == queue->thread) {
            // Must come before the erase, which drops the window's reference to its class.
            it->second.windowClass->windowCount--;
            it = state.windows.erase(it);
        } else {
            ++it;
        }
    }
    // These senders are blocked in SendMessageA on messages this thread will never run; without an
    // answer they would wait for ever.
    for (SentMessage* sent : queue->sent) {
        sent->result = 0;
        sent->done = true;
        sent->sender->wake.notify_all();
    }
    // Comes last, because it frees the object that queue points to.
    state.queues.erase(queue->thread);
}

// The key goes before the state: a thread that ends after the library unloaded must not call
// into it, nor reach a queue that is freed.
struct UserStateWithKey {
    UserStateWithKey() {
        pthread_key_create(&queueKey, endThreadQueue);
        addBuiltInClasses(state);
    }
    ~UserStateWithKey() { pthread_key_delete(queueKey); }
    UserStateWithKey(const UserStateWithKey&) = delete;
    UserStateWithKey& operator=(const UserStateWithKey&) = delete;

    UserState state;
};

UnloadOwned<UserStateWithKey> ownedState;

} // namespace

UserState& userState() {
    return ownedState.get().state;
}

// The pointer leads into the map and holds until that window is erased, so look it up again after
// releasing the lock.
Window* findWindow(UserState& state, HWND handle) {
    auto found = state.windows.find(reinterpret_cast<UINT_PTR>(handle));
    return found == state.windows.end() ? nullptr : &found->second;
}

Window* findWindowOrFail(UserState& state, HWND handle) {
    Window* window = findWindow(state, handle);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    }
    return window;
}

ThreadQueue& currentQueue(UserState& state) {
    DWORD thread = GetCurrentThreadId();
    std::unique_ptr<ThreadQueue>& queue = state.queues[thread];
    if (!queue) {
        queue = std::make_unique<ThreadQueue>();
        queue->thread = thread;
        // Only a thread with a queue gets the clean-up at its end.
        pthread_setspecific(queueKey, queue.get());
    }
    return *queue;
}

// Unlike currentQueue it creates nothing: nullptr means the thread has not used a queue or has
// ended.
ThreadQueue* queueOf(UserState& state, DWORD thread) {
    auto found = state.queues.find(thread);
    return found == state.queues.end() ? nullptr : found->second.get();
}

bool equalNoCase(const std::string& left, const char* right) {
    return strcasecmp(left.c_str(), right) == 0;
}

} // namespace kvr_win32
