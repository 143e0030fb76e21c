// Creating and destroying windows.
#include "platform/standin/user_state.h"

#include <vector>

using namespace kvr_win32;

namespace {

// Creates and destroys windows in two kinds of steps: short helpers that change UserState under
// its lock, and messages sent with no lock taken here, so that window procedures can call back
// into the library. CreateWindowExA enters the window first, because its procedure needs a live
// handle during WM_NCCREATE and WM_CREATE, and sets the visible bit last. DestroyWindow marks the
// window, takes down owned windows, sends WM_DESTROY, takes down children, sends WM_NCDESTROY and
// only then removes the entry.
struct NewWindow {
    DWORD exStyle;
    LPCSTR className;
    DWORD style;
    HWND parent;
    HMENU menu;
    HINSTANCE module;
};

HWND addWindow(const NewWindow& request) {
    UserState& state = userState();
    Lock guard(state.lock);
    std::shared_ptr<WindowClass> windowClass = findClass(state, request.className, request.module);
    if (!windowClass) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    // The one parent argument becomes either the parent or the owner further down, so it must be a
    // live window in both cases.
    if (request.parent != nullptr && findWindow(state, request.parent) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    bool child = (request.style & WS_CHILD) != 0;
    if (child && request.parent == nullptr) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }
    // Handles only grow, so the order of the map's keys is the order of creation. FindWindowA
    // relies on this to search newest first.
    UINT_PTR value = state.nextWindow;
    state.nextWindow += 2;

    Window window;
    window.handle = reinterpret_cast<HWND>(value);
    window.windowClass = windowClass;
    // Each window has its own copy, so replacing the procedure through SetWindowLongPtrA changes
    // this window and not its class.
    window.procedure = windowClass->procedure;
    window.thread = currentQueue(state).thread;
    window.parent = child ? request.parent : nullptr;
    window.owner = child ? nullptr : request.parent;
    window.module = request.module;
    // Shown only once created.
    window.style = static_cast<LONG>(request.style & ~static_cast<DWORD>(WS_VISIBLE));
    window.exStyle = static_cast<LONG>(request.exStyle);
    // For a child the menu argument carries the control id that GetDlgItem looks for, not a menu.
    window.controlId = child ? reinterpret_cast<LONG_PTR>(request.menu) : 0;
    window.extraBytes.assign(static_cast<size_t>(windowClass->windowExtraBytes), 0);
    // Must be paired with the decrement in forgetWindow, or UnregisterClassA would refuse the
    // class for good.
    windowClass->windowCount++;
    state.windows.emplace(value, std::move(window));
    return reinterpret_cast<HWND>(value);
}

// Does nothing for a handle that is already gone, so the class count cannot drop twice for one
// window.
void forgetWindow(HWND handle) {
    UserState& state = userState();
    Lock guard(state.lock);
    auto found = state.windows.find(reinterpret_cast<UINT_PTR>(handle));
    if (found != state.windows.end()) {
        found->second.windowClass->windowCount--;
        state.windows.erase(found);
    }
}

// Returns a copy of the handles, because destroying them changes the map and would break a loop
// running over it.
std::vector<HWND> ownedWindows(HWND owner) {
    UserState& state = userState();
    Lock guard(state.lock);
    std::vector<HWND> owned;
    for (const auto& entry : state.windows) {
        if (entry.second.owner == owner) {
            owned.push_back(entry.second.handle);
        }
    }
    return owned;
}

std::vector<HWND> childWindows(HWND parent) {
    UserState& state = userState();
    Lock guard(state.lock);
    std::vector<HWND> children;
    for (const auto& entry : state.windows) {
        if (entry.second.parent == parent) {
            children.push_back(entry.second.handle);
        }
    }
    return children;
}

// alreadyDestroying is kept apart from refused so that a nested DestroyWindow call, say from a
// WM_DESTROY handler, reports success without sending the messages again.
enum class DestroyStart { refused, started, alreadyDestroying };

DestroyStart startDestroying(HWND handle) {
    UserState& state = userState();
    Lock guard(state.lock);
    Window* window = findWindowOrFail(state, handle);
    if (window == nullptr) {
        return DestroyStart::refused;
    }
    if (window->thread != GetCurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return DestroyStart::refused;
    }
    if (window->destroying) {
        return DestroyStart::alreadyDestroying;
    }
    // Set under the same lock as the check, so the sequence starts once per window.
    window->destroying = true;
    return DestroyStart::started;
}

void showCreated(HWND handle) {
    UserState& state = userState();
    Lock guard(state.lock);
    Window* window = findWindow(state, handle);
    if (window != nullptr) {
        window->style |= WS_VISIBLE;
    }
}

} // namespace

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                            int y, int width, int height, HWND parent, HMENU menu, HINSTANCE module,
                            LPVOID param) {
    HWND handle = addWindow({exStyle, className, style, parent, menu, module});
    if (handle == nullptr) {
        return nullptr;
    }
    CREATESTRUCTA create{};
    create.lpCreateParams = param;
    create.hInstance = module;
    create.hMenu = menu;
    create.hwndParent = parent;
    create.cy = height;
    create.cx = width;
    create.y = y;
    create.x = x;
    // The procedure sees the style as requested, WS_VISIBLE included, although the window's stored
    // style does not have that bit yet.
    create.style = static_cast<LONG>(style);
    create.lpszName = windowName;
    create.lpszClass = className;
    create.dwExStyle = exStyle;
    if (SendMessageA(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) == FALSE) {
        DestroyWindow(handle);
        return nullptr;
    }
    // WM_CREATE refuses with -1, while WM_NCCREATE above refuses with 0; a WM_CREATE result of 0
    // lets creation go on.
    if (SendMessageA(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    // The procedure may have destroyed its own window while handling a message, and a dead handle
    // must not be returned as a success.
    if (!IsWindow(handle)) {
        return nullptr;
    }
    if ((style & WS_VISIBLE) != 0) {
        showCreated(handle);
    }
    return handle;
}

BOOL WINAPI DestroyWindow(HWND handle) {
    DestroyStart start = startDestroying(handle);
    if (start != DestroyStart::started) {
        return start == DestroyStart::alreadyDestroying ? TRUE : FALSE;
    }
    // Owned windows of other threads stay: only their own thread may destroy them.
    for (HWND owned : ownedWindows(handle)) {
        DestroyWindow(owned);
    }
    SendMessageA(handle, WM_DESTROY, 0, 0);
    // A child of another thread cannot be destroyed from here: it goes without messages.
    for (HWND child : childWindows(handle)) {
        // FALSE can also mean that the child went away since the list was taken; forgetWindow then
        // finds nothing to remove.
        if (DestroyWindow(child) == FALSE) {
            forgetWindow(child);
        }
    }
    SendMessageA(handle, WM_NCDESTROY, 0, 0);
    // Comes after WM_NCDESTROY, so the procedure can still read the window's fields and extra
    // bytes in its last message.
    forgetWindow(handle);
    return TRUE;
}

BOOL WINAPI IsWindow(HWND handle) {
    UserState& state = userState();
    Lock guard(state.lock);
    return findWindow(state, handle) != nullptr ? TRUE : FALSE;
}
