// Messages between threads: a send runs on the window's own thread inside its message loop and
// brings the result back; posts arrive in order.
#include "tests/platform/test_window.h"
#include "tests/platform/window_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Sends and posts messages between the test thread and windows on other threads, then checks where
// the handlers ran, what came back and in what order. A WindowThread makes the window on its own
// thread and runs the loop; the window's procedure is a lambda that shares local variables with
// the test. WM_APP carries the work under test, while this message asks the handler to end the
// loop, since both PostQuitMessage and DestroyWindow must run on the window's own thread. Tests
// then call waitForEnd before they look at what that thread left behind.
const UINT quitOnThisMessage = WM_APP + 100;

// What a procedure on the window thread saw of the thread it ran on.
struct RunRecord {
    std::atomic<DWORD> thread{0};
    std::atomic<bool> insideGetMessage{false};
};

TEST(CrossThreadSend, RunsOnTheWindowsThreadInsideItsGetMessageAndReturnsTheResult) {
    RunRecord record;
    // The handler has to exist before the WindowThread whose state it asks for, so it goes through
    // this pointer. It follows the pointer just for WM_APP, which is first sent after the pointer
    // is set; messages during creation take the default path.
    WindowThread* owner = nullptr;
    MessageHandler handler = [&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_APP) {
            record.thread = GetCurrentThreadId();
            record.insideGetMessage = owner->insideGetMessage();
            return static_cast<LRESULT>(wParam + lParam);
        }
        if (message == quitOnThisMessage) {
            DestroyWindow(window);
            PostQuitMessage(3);
            return static_cast<LRESULT>(0);
        }
        return DefWindowProcA(window, message, wParam, lParam);
    };
    WindowThread thread([&] { return createTestWindow("kvr cross-thread window", &handler); });
    owner = &thread;
    ASSERT_NE(thread.window(), nullptr);

    // The handler adds wParam and lParam on the other thread, and the sender, blocked until then,
    // receives 40 + 2 = 42.
    EXPECT_EQ(SendMessageA(thread.window(), WM_APP, 40, 2), 42);
    EXPECT_EQ(record.thread.load(), thread.threadId());
    EXPECT_NE(record.thread.load(), GetCurrentThreadId());
    EXPECT_TRUE(record.insideGetMessage);

    SendMessageA(thread.window(), quitOnThisMessage, 0, 0);
    // The 3 given to PostQuitMessage comes back as the loop's exit value, which shows that this
    // handler ended it.
    EXPECT_EQ(thread.waitForEnd(), 3);
}

// Both threads are in SendMessageA at once. If the waiting main thread did not run messages sent
// to it, neither send would return.
TEST(CrossThreadSend, AThreadWaitingInSendMessageRunsWhatIsSentToItMeanwhile) {
    // A plain variable is enough, because the main window's handler runs on the main thread; ranOn
    // is written by the worker and is atomic.
    DWORD mainProcedureRanOn = 0;
    MessageHandler mainHandler = [&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_APP) {
            mainProcedureRanOn = GetCurrentThreadId();
            return static_cast<LRESULT>(100) + static_cast<LRESULT>(wParam);
        }
        return DefWindowProcA(window, message, wParam, lParam);
    };
    HWND mainWindow = createTestWindow("kvr main thread window", &mainHandler);
    ASSERT_NE(mainWindow, nullptr);
    DWORD mainThread = GetCurrentThreadId();
    std::atomic<DWORD> ranOn{0};
    MessageHandler workerHandler = [&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_APP) {
            // Back to the main thread, which is blocked sending to this one.
            LRESULT inner = SendMessageA(mainWindow, WM_APP, 5, 0);
            ranOn = GetCurrentThreadId();
            return inner + 1;
        }
        if (message == quitOnThisMessage) {
            DestroyWindow(window);
            PostQuitMessage(0);
            return static_cast<LRESULT>(0);
        }
        return DefWindowProcA(window, message, wParam, lParam);
    };
    WindowThread worker([&] { return createTestWindow("kvr worker window", &workerHandler); });
    ASSERT_NE(worker.window(), nullptr);

    // The worker sends 5 to the main window, gets 100 + 5 = 105 back, adds 1 and returns 106.
    EXPECT_EQ(SendMessageA(worker.window(), WM_APP, 0, 0), 106);
    EXPECT_EQ(mainProcedureRanOn, mainThread);
    EXPECT_EQ(ranOn.load(), worker.threadId());
    SendMessageA(worker.window(), quitOnThisMessage, 0, 0);
    EXPECT_EQ(worker.waitForEnd(), 0);
    DestroyWindow(mainWindow);
}

TEST(SameThreadSend, CallsTheProcedureAtOnceAndLeavesPostedMessagesQueued) {
    DWORD ranOn = 0;
    MessageHandler handler = [&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_APP) {
            ranOn = GetCurrentThreadId();
            return static_cast<LRESULT>(9);
        }
        return DefWindowProcA(window, message, wParam, lParam);
    };
    HWND window = createTestWindow("kvr same-thread window", &handler);
    ASSERT_NE(window, nullptr);
    // Posted first, yet it must still be queued after the send below, because a send within one
    // thread calls the procedure directly without going through the queue.
    PostMessageA(window, WM_APP + 1, 0, 0);

    EXPECT_EQ(SendMessageA(window, WM_APP, 0, 0), 9);
    EXPECT_EQ(ranOn, GetCurrentThreadId());
    MSG message;
    // The filter admits just the posted message, so other messages waiting for the window can't
    // satisfy the check.
    EXPECT_TRUE(PeekMessageA(&message, window, WM_APP + 1, WM_APP + 1, PM_REMOVE));
    DestroyWindow(window);
}

TEST(CrossThreadPost, MessagesArriveInTheOrderTheyWerePosted) {
    const int count = 200;
    // Filled on the window's thread and read after waitForEnd, so the two threads don't use it at
    // the same time.
    std::vector<WPARAM> received;
    MessageHandler handler = [&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_APP) {
            received.push_back(wParam);
            return static_cast<LRESULT>(0);
        }
        if (message == quitOnThisMessage) {
            DestroyWindow(window);
            PostQuitMessage(0);
            return static_cast<LRESULT>(0);
        }
        return DefWindowProcA(window, message, wParam, lParam);
    };
    WindowThread thread([&] { return createTestWindow("kvr posted-to window", &handler); });
    ASSERT_NE(thread.window(), nullptr);

    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(PostMessageA(thread.window(), WM_APP, static_cast<WPARAM>(i), 0));
    }
    // The quit request is posted, not sent: a sent message would overtake the posts still in the
    // queue and end the loop before all 200 were handled.
    PostMessageA(thread.window(), quitOnThisMessage, 0, 0);
    ASSERT_EQ(thread.waitForEnd(), 0);
    ASSERT_EQ(received.size(), static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(received[i], static_cast<WPARAM>(i));
    }
}

TEST(CrossThreadPost, AThreadMessageReachesTheThreadsQueueWithNoWindow) {
    HANDLE hasQueue = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::atomic<DWORD> threadId{0};
    MSG first{};
    MSG second{};
    BOOL secondResult = TRUE;
    std::thread thread([&] {
        threadId = GetCurrentThreadId();
        MSG message;
        // A thread has no message queue until it first calls a function that needs one, and
        // PostThreadMessageA fails without it. This peek creates the queue and removes nothing;
        // the event then tells the main thread that posting can begin.
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
        SetEvent(hasQueue);
        GetMessageA(&first, nullptr, 0, 0);
        // GetMessageA returns FALSE for WM_QUIT and still fills in the message, so the 8 passed as
        // exit code can be read from wParam. The result starts as TRUE so that FALSE must come
        // from this call.
        secondResult = GetMessageA(&second, nullptr, 0, 0);
    });
    ASSERT_EQ(WaitForSingleObject(hasQueue, 30000), WAIT_OBJECT_0);
    EXPECT_TRUE(PostThreadMessageA(threadId, WM_APP + 5, 6, 7));
    EXPECT_TRUE(PostThreadMessageA(threadId, WM_QUIT, 8, 0));
    // Both messages are plain locals written by the thread, so they are read after the join.
    thread.join();
    EXPECT_EQ(first.hwnd, nullptr);
    EXPECT_EQ(first.message, static_cast<UINT>(WM_APP + 5));
    EXPECT_EQ(first.wParam, 6u);
    EXPECT_EQ(first.lParam, 7);
    EXPECT_EQ(secondResult, FALSE);
    EXPECT_EQ(second.wParam, 8u);
    CloseHandle(hasQueue);
}

TEST(WindowThreadEnd, TakesTheThreadsWindowsWithIt) {
    MessageHandler handler = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        // Unlike the other quit handlers here, this one leaves the window alone, so it still
        // exists when the loop ends and its disappearance must come from the end of the thread.
        if (message == quitOnThisMessage) {
            PostQuitMessage(0);
            return static_cast<LRESULT>(0);
        }
        return DefWindowProcA(window, message, wParam, lParam);
    };
    WindowThread thread([&] { return createTestWindow("kvr window left behind", &handler); });
    ASSERT_NE(thread.window(), nullptr);
    PostMessageA(thread.window(), quitOnThisMessage, 0, 0);
    ASSERT_EQ(thread.waitForEnd(), 0);
    EXPECT_FALSE(IsWindow(thread.window()));
}

} // namespace
