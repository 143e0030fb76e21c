// Window classes and frame windows: registration, creation, destruction and the quit that ends a
// thread's message loop.
#include "tests/platform/test_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

HINSTANCE program() {
    return GetModuleHandleA(nullptr);
}

// The messages a window saw among those a test looks at, in order.
struct MessageLog {
    std::vector<UINT> messages;
    // The lambda captures this, so a log must stay where it was built: in a copy, the handler
    // would still write to the original. Everything is passed on to the default procedure, so
    // logging changes no behaviour.
    MessageHandler handler = [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE || message == WM_CREATE || message == WM_DESTROY ||
            message == WM_NCDESTROY || message >= WM_APP) {
            messages.push_back(message);
        }
        return DefWindowProcA(window, message, wParam, lParam);
    };
};

// Drains the calling thread's queue to its quit; the wParam of the quit, or -1 for none.
int runLoopToQuit(std::vector<UINT>* appMessages = nullptr) {
    MSG message;
    BOOL got;
    // GetMessageA gives 0 for the quit and -1 for an error, so the loop must test for more than 0;
    // a plain truth test would keep running on errors. The null window lets thread messages
    // through as well.
    while ((got = GetMessageA(&message, nullptr, 0, 0)) > 0) {
        // Noted before dispatching, because a thread message has no window and would leave no
        // trace in any procedure.
        if (appMessages != nullptr && message.message >= WM_APP) {
            appMessages->push_back(message.message);
        }
        DispatchMessageA(&message);
    }
    return got == 0 ? static_cast<int>(message.wParam) : -1;
}

LRESULT CALLBACK relayFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        // The 0 becomes the wParam of the quit, and so the result of runLoopToQuit.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST(WindowClass, RegisteringTheSameNameTwiceFailsUntilItIsUnregistered) {
    const char name[] = "kvr class registered twice";
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = program();
    windowClass.lpszClassName = name;
    ASSERT_NE(RegisterClassA(&windowClass), 0);

    EXPECT_EQ(RegisterClassA(&windowClass), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    // The extended call shares its names with the plain one, so it must be refused too while the
    // name is taken.
    WNDCLASSEXA extended{};
    extended.cbSize = sizeof(extended);
    extended.lpfnWndProc = DefWindowProcA;
    extended.hInstance = program();
    extended.lpszClassName = name;
    EXPECT_EQ(RegisterClassExA(&extended), 0);

    ASSERT_TRUE(UnregisterClassA(name, program()));
    // The structure is the one refused above, unchanged, so the name alone was in the way.
    EXPECT_NE(RegisterClassExA(&extended), 0);
    UnregisterClassA(name, program());
}

// The relay's class and hidden frame window, made the way the new-device adapter makes them.
TEST(WindowClass, ARelayStyleClassMakesAHiddenFrameWindowWithExtraBytes) {
    const char name[] = "kvr relay style class";
    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = relayFrameProc;
    // Extra bytes belong to each window, not to the class, and are reached by offset through the
    // window-long calls below.
    windowClass.cbWndExtra = 30;
    windowClass.hInstance = program();
    windowClass.hIcon = LoadIconA(program(), name);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // A system colour index may stand in for a brush if 1 is added, which keeps index 0 from
    // reading as a null brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    EXPECT_EQ(windowClass.hIcon, nullptr) << "the program has no such icon";
    EXPECT_NE(windowClass.hCursor, nullptr);
    ASSERT_NE(RegisterClassA(&windowClass), 0);

    WNDCLASSA registered{};
    ASSERT_TRUE(GetClassInfoA(program(), name, &registered));
    EXPECT_EQ(registered.style, windowClass.style);
    EXPECT_EQ(registered.lpfnWndProc, relayFrameProc);
    EXPECT_EQ(registered.cbClsExtra, 0);
    EXPECT_EQ(registered.cbWndExtra, 30);
    EXPECT_EQ(registered.hInstance, program());
    EXPECT_EQ(registered.hCursor, windowClass.hCursor);
    EXPECT_EQ(registered.hbrBackground, windowClass.hbrBackground);
    EXPECT_EQ(registered.lpszMenuName, nullptr);
    EXPECT_FALSE(GetClassInfoA(program(), "kvr class nobody registered", &registered));

    HWND frame =
        CreateWindowA(name, "Modeless_Dialog", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, program(), nullptr);
    ASSERT_NE(frame, nullptr);
    // ShowWindow reports whether the window was visible before the call, not whether the call
    // worked, so false is the right answer for a window made without WS_VISIBLE.
    EXPECT_FALSE(ShowWindow(frame, SW_HIDE)) << "it was created hidden";
    EXPECT_TRUE(UpdateWindow(frame));
    EXPECT_FALSE(IsWindowVisible(frame));
    EXPECT_EQ(FindWindowA(name, "Modeless_Dialog"), frame);

    SetWindowLongPtrA(frame, 0, 0x1234);
    EXPECT_EQ(GetWindowLongPtrA(frame, 0), 0x1234);
    // The extra bytes have offsets 0 to 29, so 30 is the first one outside, and reading there
    // fails with 0.
    EXPECT_EQ(GetWindowLongPtrA(frame, 30), 0) << "past the extra bytes";

    ASSERT_TRUE(DestroyWindow(frame));
    // Destroying the frame ran relayFrameProc, which posted a quit to this thread. It has to be
    // drained here, or it would end the message loop of a later test on the same thread.
    EXPECT_EQ(runLoopToQuit(), 0) << "the frame quits on WM_DESTROY";
    UnregisterClassA(name, program());
}

TEST(WindowClass, AWindowOfAClassNobodyRegisteredIsNotCreated) {
    HWND window = CreateWindowA("kvr class nobody registered", "", WS_OVERLAPPEDWINDOW, 0, 0, 10,
                                10, nullptr, nullptr, program(), nullptr);
    EXPECT_EQ(window, nullptr);
}

TEST(FrameWindow, CreationSendsNcCreateThenCreateWithTheCreateParameterAndTitle) {
    MessageLog log;
    HWND window = createTestWindow("kvr created window", &log.handler);
    ASSERT_NE(window, nullptr);
    // The log leaves out the other messages a creation may send, such as those for size, so the
    // first two entries can be compared by position.
    ASSERT_GE(log.messages.size(), 2u);
    EXPECT_EQ(log.messages[0], static_cast<UINT>(WM_NCCREATE));
    EXPECT_EQ(log.messages[1], static_cast<UINT>(WM_CREATE));
    // The test class keeps the create parameter in the user data.
    EXPECT_EQ(GetWindowLongPtrA(window, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&log.handler));
    char title[64];
    // The result counts characters without the terminator: 3 + 1 + 7 + 1 + 6 for "kvr created
    // window".
    EXPECT_EQ(GetWindowTextA(window, title, sizeof(title)), 18);
    EXPECT_STREQ(title, "kvr created window");
    DestroyWindow(window);
}

TEST(FrameWindow, CreateAnsweringMinusOneGivesNoWindow) {
    MessageHandler refuse = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        // WM_NCCREATE still gets the default answer, so creation gets as far as WM_CREATE. There
        // -1 makes the system destroy the window and return null to the creator.
        return message == WM_CREATE ? -1 : DefWindowProcA(window, message, wParam, lParam);
    };
    EXPECT_EQ(createTestWindow("kvr refused window", &refuse), nullptr);
    EXPECT_EQ(FindWindowA(nullptr, "kvr refused window"), nullptr);
}

TEST(FrameWindow, DestroyWindowSendsWmDestroyAndThenTheHandleIsNoWindow) {
    bool windowDuringDestroy = false;
    MessageHandler handler = [&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_DESTROY) {
            // The handle must still be good inside WM_DESTROY, since a procedure cleans up through
            // it; it becomes invalid only after the destruction is complete.
            windowDuringDestroy = IsWindow(window) != FALSE;
        }
        return message == WM_APP ? 7 : DefWindowProcA(window, message, wParam, lParam);
    };
    HWND window = createTestWindow("kvr destroyed window", &handler);
    ASSERT_NE(window, nullptr);
    // The 7 shows that the handler answers WM_APP, so the 0 after the destruction means that no
    // procedure ran.
    EXPECT_EQ(SendMessageA(window, WM_APP, 0, 0), 7);

    ASSERT_TRUE(DestroyWindow(window));
    EXPECT_TRUE(windowDuringDestroy);
    EXPECT_FALSE(IsWindow(window));
    // Sending to a dead handle gives 0, which a live window could also answer; posting reports the
    // failure openly by returning false.
    EXPECT_EQ(SendMessageA(window, WM_APP, 0, 0), 0);
    EXPECT_FALSE(PostMessageA(window, WM_APP, 0, 0));
    EXPECT_EQ(FindWindowA(nullptr, "kvr destroyed window"), nullptr);
}

TEST(FrameWindow, QuitComesAfterEveryMessagePostedBeforeOrAfterIt) {
    MessageLog log;
    HWND window = createTestWindow("kvr queue order window", &log.handler);
    ASSERT_NE(window, nullptr);
    PostMessageA(window, WM_APP + 1, 0, 0);
    PostThreadMessageA(GetCurrentThreadId(), WM_APP + 2, 0, 0);
    PostMessageA(window, WM_APP + 3, 0, 0);
    // This doesn't queue an ordinary message but marks the thread as quitting. The quit is handed
    // out once no posted messages are left, so WM_APP + 4 is still retrieved ahead of it.
    PostQuitMessage(5);
    PostMessageA(window, WM_APP + 4, 0, 0);

    std::vector<UINT> retrieved;
    EXPECT_EQ(runLoopToQuit(&retrieved), 5);
    EXPECT_EQ(retrieved, (std::vector<UINT>{WM_APP + 1, WM_APP + 2, WM_APP + 3, WM_APP + 4}));
    // Only window messages reach the procedure; the thread message has no window.
    std::vector<UINT> dispatched;
    for (UINT message : log.messages) {
        if (message >= WM_APP) {
            dispatched.push_back(message);
        }
    }
    // WM_APP + 2 is the one missing: the loop retrieved it, but dispatching it called no
    // procedure.
    EXPECT_EQ(dispatched, (std::vector<UINT>{WM_APP + 1, WM_APP + 3, WM_APP + 4}));
    DestroyWindow(window);
}

TEST(FrameWindow, PeekMessageTakesAMessageOnlyWhenAskedToRemoveIt) {
    MessageLog log;
    HWND window = createTestWindow("kvr peeked window", &log.handler);
    ASSERT_NE(window, nullptr);
    PostMessageA(window, WM_APP + 9, 11, 22);

    MSG message;
    // The filter on window and range keeps unrelated messages from being picked up. Without
    // removal the message stays queued, so the next peek must find the same one.
    ASSERT_TRUE(PeekMessageA(&message, window, WM_APP, WM_APP + 100, PM_NOREMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_APP + 9));
    ASSERT_TRUE(PeekMessageA(&message, window, WM_APP, WM_APP + 100, PM_REMOVE));
    EXPECT_EQ(message.hwnd, window);
    EXPECT_EQ(message.wParam, 11u);
    EXPECT_EQ(message.lParam, 22);
    // With the only match removed, the same filter now finds nothing. PeekMessageA returns at once
    // here, where GetMessageA would block.
    EXPECT_FALSE(PeekMessageA(&message, window, WM_APP, WM_APP + 100, PM_REMOVE));
    DestroyWindow(window);
}

} // namespace
