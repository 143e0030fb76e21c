/*
 * Gives each test window its own message handler while all of them share one window class. The
 * handler's address travels as the create parameter, is stored in the window when WM_NCCREATE
 * arrives, and is fetched again for every later message.
 */
#include "tests/platform/test_window.h"

#include <mutex>

namespace {

const char className[] = "kvr platform test window";

// The handler arrives with WM_NCCREATE and stays in the window's user data; messages that come
// before it (WM_GETMINMAXINFO on Windows) get the default.
LRESULT CALLBACK testWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        // Stored before the lookup below, so the handler already receives this very WM_NCCREATE
        // and can answer it.
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* handler = reinterpret_cast<MessageHandler*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (handler == nullptr) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    return (*handler)(window, message, wParam, lParam);
}

} // namespace

const char* testWindowClass() {
    // A second registration of the same name would fail, and windows may be made on several
    // threads, so the class is registered exactly once.
    static std::once_flag registered;
    std::call_once(registered, [] {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = testWindowProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = className;
        RegisterClassA(&windowClass);
    });
    return className;
}

HWND createTestWindow(const char* title, MessageHandler* handler, HWND owner) {
    return CreateWindowExA(0, testWindowClass(), title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                           GetModuleHandleA(nullptr), handler);
}
