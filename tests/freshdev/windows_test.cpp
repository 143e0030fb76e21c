// What freshdev shows and relays through windows: the fun1/fun2 boxes, and its own relay window
// and dialog, found by class and title and driven with messages from another thread. On
// Windows these are real windows under Wine.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "freshdev/quorvin_new_dev.h"
#include "platform/win32.h"
#include "tests/freshdev/library_control.h"
#include "tests/support/message_box_watcher.h"

namespace {

constexpr UINT kHostMessage = WM_APP + 5;
constexpr UINT kRelayMessage = 3324;
constexpr auto kLoopTimeout = std::chrono::seconds(10);

// What reached the host window: the host message and anything a plug-in could send it.
struct HostInbox {
    std::vector<UINT> messages;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};
HostInbox gHostInbox;

LRESULT CALLBACK hostWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kHostMessage || message == kRelayMessage || message == WM_COMMAND ||
        message == WM_DESTROY) {
        gHostInbox.messages.push_back(message);
        gHostInbox.wParam = wParam;
        gHostInbox.lParam = lParam;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND createHostWindow() {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = hostWindowProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "kvr_test_host_window";
    RegisterClassA(&windowClass);
    gHostInbox = HostInbox();
    return CreateWindowA("kvr_test_host_window", "host", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                         nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// Hands every message waiting for this thread's windows to them.
void dispatchWaiting() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&message);
    }
}

// The host's relay thread: InitDialog, then message loops. Each quit ends one loop; the thread
// starts another until the last one was announced.
class RelayThread {
public:
    explicit RelayThread(CQuorvinNewDev& plugin) {
        thread_ = std::thread([this, &plugin] { run(plugin); });
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return started_; });
    }

    // A loop that a failed check left running is ended here.
    ~RelayThread() {
        lastLoop();
        PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
        thread_.join();
    }

    // True once `count` loops have ended, within a generous time.
    bool loopsEnded(int count) {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, kLoopTimeout, [&] { return ended_ >= count; });
    }

    int loopsEndedNow() {
        std::lock_guard<std::mutex> lock(mutex_);
        return ended_;
    }

    // The loop running now is the thread's last.
    void lastLoop() {
        std::lock_guard<std::mutex> lock(mutex_);
        last_ = true;
    }

private:
    void run(CQuorvinNewDev& plugin) {
        plugin.InitDialog();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            threadId_ = GetCurrentThreadId();
            started_ = true;
        }
        changed_.notify_all();
        for (bool last = false; !last;) {
            MSG message;
            while (GetMessageA(&message, nullptr, 0, 0) > 0) {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
            std::lock_guard<std::mutex> lock(mutex_);
            ++ended_;
            last = last_;
            changed_.notify_all();
        }
    }

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    DWORD threadId_ = 0;
    bool started_ = false;
    bool last_ = false;
    int ended_ = 0;
};

std::string textOf(HWND window) {
    char text[64] = "";
    GetWindowTextA(window, text, sizeof(text));
    return text;
}

LONG_PTR styleOf(HWND window) {
    return GetWindowLongPtrA(window, GWL_STYLE);
}

// The class, the frame and the dialog as the host's relay thread got them.
void expectRelayWindowsAsMade(HWND frame, HWND dialog) {
    const HINSTANCE module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(frame, GWLP_HINSTANCE));
    WNDCLASSA relayClass = {};
    ASSERT_TRUE(GetClassInfoA(module, "dll_dialog_modleless", &relayClass));
    EXPECT_EQ(relayClass.style, UINT(CS_HREDRAW | CS_VREDRAW));
    EXPECT_EQ(relayClass.cbClsExtra, 0);
    EXPECT_EQ(relayClass.cbWndExtra, 30);
    EXPECT_EQ(relayClass.hIcon, nullptr);
    EXPECT_EQ(relayClass.hCursor, LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(relayClass.hbrBackground, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    EXPECT_EQ(relayClass.lpszMenuName, nullptr);

    EXPECT_EQ(styleOf(frame) & WS_OVERLAPPEDWINDOW, LONG_PTR(WS_OVERLAPPEDWINDOW));
    EXPECT_EQ(GetWindowLongPtrA(frame, GWLP_HWNDPARENT), 0) << "the frame has no owner";
    EXPECT_FALSE(IsWindowVisible(frame));

    EXPECT_EQ(GetWindowLongPtrA(dialog, GWLP_HWNDPARENT), reinterpret_cast<LONG_PTR>(frame))
        << "the frame owns the dialog";
    EXPECT_EQ(textOf(dialog), "Dialog");
    const LONG_PTR dialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    EXPECT_EQ(styleOf(dialog) & dialogStyle, dialogStyle);
    EXPECT_FALSE(IsWindowVisible(dialog));
    EXPECT_EQ(textOf(GetDlgItem(dialog, IDOK)), "OK");
    EXPECT_EQ(styleOf(GetDlgItem(dialog, IDOK)) & 0x0F, LONG_PTR(BS_DEFPUSHBUTTON));
    EXPECT_EQ(textOf(GetDlgItem(dialog, IDCANCEL)), "Cancel");
}

// Sends 3324 to the dialog and returns whether the host window got its message for it.
bool relayReachesHost(HWND dialog, WPARAM wParam, LPARAM lParam) {
    gHostInbox = HostInbox();
    SendMessageA(dialog, kRelayMessage, wParam, lParam);
    dispatchWaiting();
    return gHostInbox.messages == std::vector<UINT>{kHostMessage} && gHostInbox.wParam == wParam &&
           gHostInbox.lParam == lParam;
}

struct BoxCase {
    void (CQuorvinNewDev::*operation)();
    const char* text;
    UINT buttons;
};

} // namespace

TEST(FreshdevWindows, FunOneAndTwoShowTheirBoxesWithNoOwner) {
    const BoxCase cases[] = {
        {&CQuorvinNewDev::fun1, "CQuorvinNewDev fun1()", MB_OKCANCEL},
        {&CQuorvinNewDev::fun2, "CQuorvinNewDev fun2()", MB_OK},
    };
    // With a host window named, so a box that took it for its owner would show.
    HWND host = createHostWindow();
    CQuorvinNewDev plugin;
    plugin.Quorvin_KvrNetSetWindowMsg(host, kHostMessage);
    for (const BoxCase& c : cases) {
        MessageBoxWatcher watcher("MessageBox");
        (plugin.*c.operation)();
        const SeenMessageBox seen = watcher.wait();
        ASSERT_TRUE(seen.shown) << c.text;
        EXPECT_EQ(seen.text, c.text);
        EXPECT_EQ(seen.caption, "MessageBox");
        EXPECT_EQ(seen.owner, nullptr) << c.text;
        if (seen.buttons != SeenMessageBox::unknownButtons) {
            EXPECT_EQ(seen.buttons, c.buttons) << c.text;
        }
    }
    DestroyWindow(host);
}

// Runs before any relay exists in the process: the destructor has no dialog to end.
TEST(FreshdevWindows, DestroyingWithoutARelaySendsNothing) {
    HWND host = createHostWindow();
    ASSERT_NE(host, nullptr);
    auto* plugin = new CQuorvinNewDev();
    plugin->Quorvin_KvrNetSetWindowMsg(host, kHostMessage);
    delete plugin;
    dispatchWaiting();
    EXPECT_TRUE(gHostInbox.messages.empty());
    DestroyWindow(host);
}

// The window class is registered once per process, so the whole relay life is one test.
TEST(FreshdevWindows, TheRelayDialogForwardsQuitsAndEndsAsTheHostExpects) {
    HWND host = createHostWindow();
    ASSERT_NE(host, nullptr);
    auto* first = new CQuorvinNewDev();
    first->Quorvin_KvrNetSetWindowMsg(host, kHostMessage);
    RelayThread relay(*first);

    HWND frame = FindWindowA("dll_dialog_modleless", "Modeless_Dialog");
    HWND dialog = FindWindowA("#32770", "Dialog");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(dialog, nullptr);
    expectRelayWindowsAsMade(frame, dialog);

    EXPECT_TRUE(relayReachesHost(dialog, 0x1234, 0x5678));

    // A newer object starts with no host window: the relay has nobody to post to.
    auto* second = new CQuorvinNewDev();
    EXPECT_FALSE(relayReachesHost(dialog, 1, 2));
    EXPECT_TRUE(gHostInbox.messages.empty());
    second->Quorvin_KvrNetSetWindowMsg(host, kHostMessage);
    EXPECT_TRUE(relayReachesHost(dialog, 3, 4));

    // Only the whole wParam 1 is OK: Cancel, other commands and OK with a high word do nothing.
    for (WPARAM command : {WPARAM(IDCANCEL), WPARAM(7), WPARAM(MAKEWPARAM(IDOK, 1))}) {
        SendMessageA(dialog, WM_COMMAND, command, 0);
        EXPECT_TRUE(IsWindow(dialog)) << "command " << command;
    }
    EXPECT_EQ(relay.loopsEndedNow(), 0);

    {
        // A second relay in the same process cannot register its class again.
        MessageBoxWatcher watcher("Wrong");
        second->InitDialog();
        const SeenMessageBox seen = watcher.wait();
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.text, "This program requires Windows NT!");
        EXPECT_EQ(seen.owner, nullptr);
        if (seen.type) {
            EXPECT_EQ(*seen.type & MB_ICONMASK, UINT(MB_ICONERROR));
        }
        EXPECT_EQ(FindWindowA("dll_dialog_modleless", "Modeless_Dialog"), frame);
    }

    // The frame quits its thread's loop on WM_DESTROY.
    SendMessageA(frame, WM_DESTROY, 0, 0);
    EXPECT_TRUE(relay.loopsEnded(1)) << "WM_DESTROY to the frame ended no loop";

    // Destruction sends the dialog WM_DESTROY, which ends the relay thread's loop.
    delete second;
    EXPECT_TRUE(relay.loopsEnded(2)) << "the destructor ended no loop";
    EXPECT_TRUE(IsWindow(dialog));

    // OK destroys the dialog and quits.
    relay.lastLoop();
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(relay.loopsEnded(3)) << "OK ended no loop";
    EXPECT_FALSE(IsWindow(dialog));

    // The dialog is gone, and the slot with it: the last destructor sends nothing.
    gHostInbox = HostInbox();
    delete first;
    dispatchWaiting();
    EXPECT_TRUE(gHostInbox.messages.empty());
    DestroyWindow(host);
}
