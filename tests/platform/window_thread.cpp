#include "tests/platform/window_thread.h"

#include <chrono>

namespace {

const auto generousBound = std::chrono::seconds(60);

} // namespace

WindowThread::WindowThread(std::function<HWND()> setUp) : endedFuture_(ended_.get_future()) {
    std::promise<void> ready;
    std::future<void> isReady = ready.get_future();
    thread_ = std::thread(&WindowThread::run, this, std::move(setUp), std::move(ready));
    // The signal comes after the thread has written its id and window, so once it arrives both can
    // be read without a lock.
    isReady.wait_for(generousBound);
}

WindowThread::~WindowThread() {
    if (thread_.joinable()) {
        // A test that failed before ending the loop must not hang here.
        PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
        thread_.join();
    }
}

int WindowThread::waitForEnd() {
    if (endedFuture_.wait_for(generousBound) != std::future_status::ready) {
        // The thread stays joinable here, which leaves the quit and the join to the destructor.
        return -1;
    }
    thread_.join();
    return endedFuture_.get();
}

void WindowThread::run(const std::function<HWND()>& setUp, std::promise<void> ready) {
    threadId_ = GetCurrentThreadId();
    window_ = setUp();
    // Makes the thread's queue before anyone posts to it.
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
    ready.set_value();

    BOOL got = FALSE;
    for (;;) {
        insideGetMessage_ = true;
        got = GetMessageA(&message, nullptr, 0, 0);
        insideGetMessage_ = false;
        if (got <= 0) {
            break;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    ended_.set_value(got == 0 ? static_cast<int>(message.wParam) : -1);
}
