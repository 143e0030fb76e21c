// Finding windows: top-level windows by class and title, dialog controls by id, and the list of
// live windows that Linux tests look at.
#include "platform/standin/user_state.h"
#include "platform/win32_standin_hooks.h"

using namespace kvr_win32;

// Searches the shared window map under its lock and returns handles or copies, never references
// into the map. The map runs in creation order, so walking it backwards finds the newest window
// and walking it forwards the oldest. Dialog text is read in two steps, first the control by id
// and then its text through GetWindowTextA.
HWND WINAPI FindWindowA(LPCSTR className, LPCSTR windowName) {
    UserState& state = userState();
    Lock guard(state.lock);
    for (auto it = state.windows.rbegin(); it != state.windows.rend(); ++it) {
        const Window& window = it->second;
        // Owned windows pass this test: they have an owner but no parent, so they count as
        // top-level.
        if (window.parent != nullptr) {
            continue;
        }
        if (className != nullptr && !classMatches(*window.windowClass, className)) {
            continue;
        }
        if (windowName != nullptr && !equalNoCase(window.text, windowName)) {
            continue;
        }
        return window.handle;
    }
    return nullptr;
}

HWND WINAPI GetDlgItem(HWND dialog, int controlId) {
    UserState& state = userState();
    Lock guard(state.lock);
    if (findWindow(state, dialog) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    // Only direct children are looked at, and if two share an id the one created first wins.
    for (const auto& entry : state.windows) {
        const Window& window = entry.second;
        if (window.parent == dialog && window.controlId == controlId) {
            return window.handle;
        }
    }
    SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
    return nullptr;
}

UINT WINAPI GetDlgItemTextA(HWND dialog, int controlId, LPSTR text, int size) {
    HWND control = GetDlgItem(dialog, controlId);
    if (control == nullptr) {
        if (text != nullptr && size > 0) {
            // Leaves the caller an empty string instead of old buffer contents; the last error
            // stays as GetDlgItem set it.
            text[0] = '\0';
        }
        return 0;
    }
    return static_cast<UINT>(GetWindowTextA(control, text, size));
}

namespace kvr_standin {

std::vector<WindowInfo> liveWindows() {
    UserState& state = userState();
    Lock guard(state.lock);
    std::vector<WindowInfo> windows;
    for (const auto& entry : state.windows) {
        const Window& window = entry.second;
        // The visible field is the window's own bit. A shown control in a hidden dialog is true
        // here, while IsWindowVisible gives FALSE for it.
        windows.push_back({window.handle, window.windowClass->name, window.text, window.module,
                           window.parent, window.owner, window.thread, window.style,
                           static_cast<int>(window.controlId), (window.style & WS_VISIBLE) != 0});
    }
    return windows;
}

} // namespace kvr_standin
