// What freshdev shows and relays through windows: the fun1/fun2 boxes, the relay window and
// dialog, and the end of the relay thread's loop. On Windows these are real windows under Wine.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "freshdev/quorvin_new_dev.h"
#include "platform/win32.h"
#include "tests/freshdev/library_control.h"
#include "tests/support/message_box_watcher.h"

namespace {

constexpr UINT kHostMessage = WM_APP + 5;
constexpr UINT kRelayMessage = 3324;

struct Relayed {
    bool seen = false;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};
Relayed gRelayed;

LRESULT CALLBACK hostWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kHostMessage) {
        gRelayed = {true, wParam, lParam};
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND createHostWindow() {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = hostWindowProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "kvr_test_host_window";
    RegisterClassA(&windowClass);
    return CreateWindowA("kvr_test_host_window", "host", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                         nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// Dispatches this thread's messages until the host message came or the time is up.
bool pumpUntilRelayed(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    MSG message;
    while (!gRelayed.seen && std::chrono::steady_clock::now() < end) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return gRelayed.seen;
}

struct BoxCase {
    void (CQuorvinNewDev::*operation)();
    const char* text;
    UINT buttons;
};

} // namespace

TEST(FreshdevWindows, FunOneAndTwoShowTheirBoxes) {
    const BoxCase cases[] = {
        {&CQuorvinNewDev::fun1, "CQuorvinNewDev fun1()", MB_OKCANCEL},
        {&CQuorvinNewDev::fun2, "CQuorvinNewDev fun2()", MB_OK},
    };
    CQuorvinNewDev plugin;
    for (const BoxCase& c : cases) {
        MessageBoxWatcher watcher("MessageBox");
        (plugin.*c.operation)();
        const SeenMessageBox seen = watcher.wait();
        ASSERT_TRUE(seen.shown) << c.text;
        EXPECT_EQ(seen.text, c.text);
        EXPECT_EQ(seen.caption, "MessageBox");
        if (seen.buttons != SeenMessageBox::unknownButtons) {
            EXPECT_EQ(seen.buttons, c.buttons) << c.text;
        }
    }
}

// The window class is registered once per process, so the whole relay life is one test.
TEST(FreshdevWindows, RelayDialogForwardsToTheHostWindowUntilDestroyed) {
    auto* plugin = new CQuorvinNewDev();
    HWND host = createHostWindow();
    ASSERT_NE(host, nullptr);
    plugin->Quorvin_KvrNetSetWindowMsg(host, kHostMessage);

    std::promise<void> ready;
    std::promise<void> loopEnded;
    std::thread relayThread([&] {
        plugin->InitDialog();
        ready.set_value();
        MSG message;
        while (GetMessageA(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        loopEnded.set_value();
    });
    ready.get_future().wait();

    HWND frame = FindWindowA("dll_dialog_modleless", "Modeless_Dialog");
    HWND dialog = FindWindowA(nullptr, "Dialog");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(IsWindowVisible(frame));
    EXPECT_FALSE(IsWindowVisible(dialog));

    PostMessageA(dialog, kRelayMessage, 0x1234, 0x5678);
    ASSERT_TRUE(pumpUntilRelayed(std::chrono::seconds(10)));
    EXPECT_EQ(gRelayed.wParam, WPARAM(0x1234));
    EXPECT_EQ(gRelayed.lParam, LPARAM(0x5678));

    {
        // A second relay in the same process cannot register its class again.
        MessageBoxWatcher watcher("Wrong");
        plugin->InitDialog();
        const SeenMessageBox seen = watcher.wait();
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.text, "This program requires Windows NT!");
        if (seen.type) {
            EXPECT_EQ(*seen.type & MB_ICONMASK, UINT(MB_ICONERROR));
        }
        EXPECT_EQ(FindWindowA("dll_dialog_modleless", "Modeless_Dialog"), frame);
    }

    // Destruction sends the dialog WM_DESTROY, which ends the relay thread's loop.
    delete plugin;
    EXPECT_EQ(loopEnded.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    relayThread.join();
    DestroyWindow(host);
}
