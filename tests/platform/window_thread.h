// A thread with windows and a message loop of its own, like the thread a host gives a plug-in's
// relay window.
#pragma once

#include "platform/win32.h"

#include <atomic>
#include <functional>
#include <future>
#include <thread>

class WindowThread {
public:
    // `setUp` runs on the new thread before its loop; the window it returns is `window()`.
    explicit WindowThread(std::function<HWND()> setUp);
    // Ends the loop if it still runs, and joins.
    ~WindowThread();
    WindowThread(const WindowThread&) = delete;
    WindowThread& operator=(const WindowThread&) = delete;

    HWND window() const { return window_; }
    DWORD threadId() const { return threadId_; }
    // True while the thread is inside GetMessageA.
    bool insideGetMessage() const { return insideGetMessage_; }
    // Waits (generously) for the loop to end; its quit code, or -1 if it did not end.
    int waitForEnd();

private:
    void run(const std::function<HWND()>& setUp, std::promise<void> ready);

    HWND window_ = nullptr;
    DWORD threadId_ = 0;
    std::atomic<bool> insideGetMessage_{false};
    std::promise<int> ended_;
    std::future<int> endedFuture_;
    std::thread thread_;
};
