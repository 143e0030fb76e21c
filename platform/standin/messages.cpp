// Message queues: sending runs the window's procedure on the window's own thread, inside that
// thread's GetMessage, PeekMessage or SendMessage; posting queues the message for that thread.
#include "platform/standin/user_state.h"

using namespace kvr_win32;

namespace {

// As a filter window, this value selects messages that have no window.
const HWND threadMessagesOnly = reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1));

MSG makeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG made{};
    made.hwnd = window;
    made.message = message;
    made.wParam = wParam;
    made.lParam = lParam;
    made.time = GetTickCount();
    return made;
}

// Runs the oldest message that another thread sent to this one; the lock is dropped meanwhile.
void handleOneSent(Lock& guard, UserState& state, ThreadQueue& queue) {
    SentMessage* sent = queue.sent.front();
    queue.sent.pop_front();
    // The window may have been destroyed since the message was sent; the sender then gets 0.
    Window* window = findWindow(state, sent->message.hwnd);
    WNDPROC procedure = window != nullptr ? window->procedure : nullptr;
    // A reference is enough while unlocked: the message lives in the sender's SendMessageA frame,
    // which stays until done is set.
    const MSG& message = sent->message;
    guard.unlock();
    LRESULT result = procedure != nullptr
                         ? procedure(message.hwnd, message.message, message.wParam, message.lParam)
                         : 0;
    guard.lock();
    sent->result = result;
    sent->done = true;
    // Notify before the lock is released. Once the sender can see done it may return, and sent is
    // gone with its stack frame.
    sent->sender->wake.notify_all();
}

// Climbs the parent links and ignores owners. A top-level window has a null parent, which is not
// in the window map, so the walk ends there.
bool isSameOrDescendant(UserState& state, HWND window, HWND ancestor) {
    for (Window* found = findWindow(state, window); found != nullptr;
         found = findWindow(state, found->parent)) {
        if (found->handle == ancestor) {
            return true;
        }
    }
    return false;
}

// The range includes both ends; first and last both 0 let any message number through.
struct Filter {
    HWND window;
    UINT first;
    UINT last;
};

bool passes(UserState& state, const MSG& message, const Filter& filter) {
    bool anyNumber = filter.first == 0 && filter.last == 0;
    if (!anyNumber && (message.message < filter.first || message.message > filter.last)) {
        return false;
    }
    if (filter.window == nullptr) {
        return true;
    }
    if (filter.window == threadMessagesOnly) {
        return message.hwnd == nullptr;
    }
    // A message without a window, or whose window is gone, fails here, because the walk finds
    // nothing to start from.
    return isSameOrDescendant(state, message.hwnd, filter.window);
}

// Takes the oldest message that passes. Those skipped keep their place for a later call with
// another filter.
bool takePosted(UserState& state, ThreadQueue& queue, const Filter& filter, bool remove,
                MSG* taken) {
    for (auto it = queue.posted.begin(); it != queue.posted.end(); ++it) {
        if (passes(state, *it, filter)) {
            *taken = *it;
            if (remove) {
                queue.posted.erase(it);
            }
            return true;
        }
    }
    return false;
}

// A quit comes only once the queue holds nothing else for the caller.
bool takeQuit(ThreadQueue& queue, bool remove, MSG* taken) {
    if (!queue.quitPosted) {
        return false;
    }
    *taken = makeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(queue.quitCode), 0);
    if (remove) {
        queue.quitPosted = false;
    }
    return true;
}

bool filterWindowValid(UserState& state, HWND window) {
    return window == nullptr || window == threadMessagesOnly ||
           findWindow(state, window) != nullptr;
}

// The caller holds the lock, so the owner cannot miss the message between checking its queue and
// starting to wait.
void post(ThreadQueue& queue, const MSG& message) {
    queue.posted.push_back(message);
    queue.wake.notify_all();
}

} // namespace

LRESULT WINAPI SendMessageA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    UserState& state = userState();
    Lock guard(state.lock);
    Window* window = findWindowOrFail(state, handle);
    if (window == nullptr) {
        return 0;
    }
    // Creates this thread's queue if it has none; the reply to a send is signalled on its wake.
    ThreadQueue& own = currentQueue(state);
    if (window->thread == own.thread) {
        // Copied before unlocking, since another call may change or erase the window afterwards. A
        // send within one thread is a direct call and skips the queue.
        WNDPROC procedure = window->procedure;
        guard.unlock();
        return procedure(handle, message, wParam, lParam);
    }
    ThreadQueue* target = queueOf(state, window->thread);
    // With no queue there is no thread to run the message, and a wait for the reply would never
    // end.
    if (target == nullptr) {
        return 0;
    }
    // The target queue holds a bare pointer to this local, so the function must not return until
    // done is set, either by handleOneSent or by the end of the target thread.
    SentMessage sent;
    sent.message = makeMessage(handle, message, wParam, lParam);
    sent.sender = &own;
    target->sent.push_back(&sent);
    target->wake.notify_all();
    // What others send to this thread meanwhile runs here, so two threads sending to each
    // other do not wait for ever.
    while (!sent.done) {
        if (!own.sent.empty()) {
            handleOneSent(guard, state, own);
            continue;
        }
        // Posted messages signal wake too, so waking does not mean the reply has come; the loop
        // checks done again.
        own.wake.wait(guard);
    }
    return sent.result;
}

BOOL WINAPI PostMessageA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (handle == nullptr) {
        // Must come before the lock is taken: PostThreadMessageA takes the same lock, which is not
        // recursive.
        return PostThreadMessageA(GetCurrentThreadId(), message, wParam, lParam);
    }
    UserState& state = userState();
    Lock guard(state.lock);
    Window* window = findWindow(state, handle);
    ThreadQueue* target = window != nullptr ? queueOf(state, window->thread) : nullptr;
    if (target == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    post(*target, makeMessage(handle, message, wParam, lParam));
    return TRUE;
}

BOOL WINAPI PostThreadMessageA(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
    UserState& state = userState();
    Lock guard(state.lock);
    // The calling thread gets a queue on first use, so posting to itself finds one. Another thread
    // must already have its own, or the call fails with ERROR_INVALID_THREAD_ID.
    ThreadQueue* target =
        threadId == GetCurrentThreadId() ? &currentQueue(state) : queueOf(state, threadId);
    if (target == nullptr) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    post(*target, makeMessage(nullptr, message, wParam, lParam));
    return TRUE;
}

// 0 for WM_QUIT, -1 for a filter window that does not exist.
BOOL WINAPI GetMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax) {
    UserState& state = userState();
    Lock guard(state.lock);
    if (!filterWindowValid(state, window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    ThreadQueue& own = currentQueue(state);
    const Filter filter{window, filterMin, filterMax};
    for (;;) {
        // Sent messages go first, and the loop starts over after each one, because the procedure
        // ran unlocked and may have posted messages or asked to quit.
        if (!own.sent.empty()) {
            handleOneSent(guard, state, own);
            continue;
        }
        if (takePosted(state, own, filter, true, message)) {
            // A WM_QUIT that was posted as an ordinary message ends the caller's loop as well.
            return message->message == WM_QUIT ? FALSE : TRUE;
        }
        if (takeQuit(own, true, message)) {
            return FALSE;
        }
        // Releases the lock while waiting. A wake-up may bring a message the filter rejects, so
        // all the sources are checked again.
        own.wake.wait(guard);
    }
}

BOOL WINAPI PeekMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax,
                         UINT removeFlags) {
    UserState& state = userState();
    Lock guard(state.lock);
    ThreadQueue& own = currentQueue(state);
    // Runs even when the call then returns FALSE, so a thread that only peeks still answers its
    // senders.
    while (!own.sent.empty()) {
        handleOneSent(guard, state, own);
    }
    // Checked after the sent messages, since one of their procedures may have destroyed the filter
    // window.
    if (!filterWindowValid(state, window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const Filter filter{window, filterMin, filterMax};
    bool remove = (removeFlags & PM_REMOVE) != 0;
    // The quit is tried only if no posted message passes, and the filter does not apply to it.
    // Without PM_REMOVE either one stays for the next call.
    return takePosted(state, own, filter, remove, message) || takeQuit(own, remove, message)
               ? TRUE
               : FALSE;
}

// No keyboard, so nothing to translate.
BOOL WINAPI TranslateMessage(const MSG*) {
    return FALSE;
}

// Only to windows of the calling thread; a thread message (no window) goes nowhere.
LRESULT WINAPI DispatchMessageA(const MSG* message) {
    if (message == nullptr || message->hwnd == nullptr) {
        return 0;
    }
    UserState& state = userState();
    Lock guard(state.lock);
    Window* window = findWindow(state, message->hwnd);
    if (window == nullptr || window->thread != GetCurrentThreadId()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // Copied under the lock; the window entry must not be touched once the lock is released.
    WNDPROC procedure = window->procedure;
    guard.unlock();
    return procedure(message->hwnd, message->message, message->wParam, message->lParam);
}

// Sets a flag instead of queuing a message, so a second call before the quit is taken just
// replaces the exit code. No wake is needed: the queue's own thread is the one running here.
void WINAPI PostQuitMessage(int exitCode) {
    UserState& state = userState();
    Lock guard(state.lock);
    ThreadQueue& own = currentQueue(state);
    own.quitPosted = true;
    own.quitCode = exitCode;
}
