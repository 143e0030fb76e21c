// What a window is and holds: visibility, its fields and extra bytes, its text, its thread.
#include "platform/standin/user_state.h"

#include <unistd.h>

#include <cstring>

using namespace kvr_win32;

namespace {

// Reads and changes the fields of one window. Style, owner, id, procedure and extra bytes are
// accessed directly in the shared state under its lock, with readLong and writeLong mapping an
// index to a field. Text takes another path: it travels as WM_SETTEXT and WM_GETTEXT through the
// window's procedure, with no lock taken around the send. A window's visibility is a bit of its
// style, so ShowWindow and a write to GWL_STYLE both change it.
bool extraBytesFit(const Window& window, int index) {
    return index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= window.extraBytes.size();
}

bool readLong(const Window& window, int index, LONG_PTR* value) {
    switch (index) {
    case GWLP_WNDPROC:
        *value = reinterpret_cast<LONG_PTR>(window.procedure);
        return true;
    case GWLP_HINSTANCE:
        *value = reinterpret_cast<LONG_PTR>(window.module);
        return true;
    case GWLP_HWNDPARENT:
        *value =
            reinterpret_cast<LONG_PTR>(window.parent != nullptr ? window.parent : window.owner);
        return true;
    case GWLP_ID:
        *value = window.controlId;
        return true;
    // The signed 32-bit style widens with its sign: 0x80000000 reads as 0xFFFFFFFF80000000 where
    // LONG_PTR has 64 bits. Cut it to DWORD before comparing whole values.
    case GWL_STYLE:
        *value = window.style;
        return true;
    case GWL_EXSTYLE:
        *value = window.exStyle;
        return true;
    case GWLP_USERDATA:
        *value = window.userData;
        return true;
    default:
        // The named indexes are negative in Win32, so other values are byte offsets. With 16 extra
        // bytes and an 8-byte LONG_PTR, offsets 0 to 8 fit and 9 does not.
        if (!extraBytesFit(window, index)) {
            return false;
        }
        // An offset need not be a multiple of the value's size, so the bytes are copied rather
        // than read through a cast pointer.
        std::memcpy(value, window.extraBytes.data() + index, sizeof(LONG_PTR));
        return true;
    }
}

// Returns false without changing anything when the index or value is not accepted.
bool writeLong(Window& window, int index, LONG_PTR value) {
    switch (index) {
    case GWLP_WNDPROC:
        // A window keeps a procedure at all times, just as registerClass accepts no class without
        // one.
        if (value == 0) {
            return false;
        }
        window.procedure = reinterpret_cast<WNDPROC>(value);
        return true;
    case GWLP_HINSTANCE:
        window.module = reinterpret_cast<HINSTANCE>(value);
        return true;
    case GWLP_HWNDPARENT:
        // Only a top-level window can get a new owner here; a child's parent stays as it was
        // created.
        if (window.parent != nullptr) {
            return false;
        }
        window.owner = reinterpret_cast<HWND>(value);
        return true;
    case GWLP_ID:
        window.controlId = value;
        return true;
    case GWL_STYLE:
        window.style = static_cast<LONG>(value);
        return true;
    case GWL_EXSTYLE:
        window.exStyle = static_cast<LONG>(value);
        return true;
    case GWLP_USERDATA:
        window.userData = value;
        return true;
    default:
        if (!extraBytesFit(window, index)) {
            return false;
        }
        std::memcpy(window.extraBytes.data() + index, &value, sizeof(LONG_PTR));
        return true;
    }
}

} // namespace

BOOL WINAPI IsWindowVisible(HWND handle) {
    UserState& state = userState();
    Lock guard(state.lock);
    // Climbs from the window through its parents, and one hidden ancestor makes the answer FALSE.
    // Owners are not asked, so hiding an owner does not affect the windows it owns.
    for (Window* window = findWindow(state, handle); window != nullptr;
         window = findWindow(state, window->parent)) {
        if ((window->style & WS_VISIBLE) == 0) {
            return FALSE;
        }
        if (window->parent == nullptr) {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL WINAPI ShowWindow(HWND handle, int command) {
    UserState& state = userState();
    Lock guard(state.lock);
    Window* window = findWindowOrFail(state, handle);
    if (window == nullptr) {
        return FALSE;
    }
    // The result is the earlier state, not success: FALSE means either that the window was hidden
    // or that there is no such window.
    BOOL wasVisible = (window->style & WS_VISIBLE) != 0 ? TRUE : FALSE;
    if (command == SW_HIDE) {
        window->style &= ~static_cast<LONG>(WS_VISIBLE);
    } else {
        // Every command other than SW_HIDE just sets the visible bit; no size or activation state
        // is kept.
        window->style |= static_cast<LONG>(WS_VISIBLE);
    }
    return wasVisible;
}

// Nothing is ever painted, so there is nothing to update.
BOOL WINAPI UpdateWindow(HWND handle) {
    return IsWindow(handle);
}

DWORD WINAPI GetWindowThreadProcessId(HWND handle, LPDWORD processId) {
    UserState& state = userState();
    Lock guard(state.lock);
    Window* window = findWindowOrFail(state, handle);
    if (window == nullptr) {
        return 0;
    }
    if (processId != nullptr) {
        *processId = static_cast<DWORD>(getpid());
    }
    return window->thread;
}

LONG_PTR WINAPI GetWindowLongPtrA(HWND handle, int index) {
    UserState& state = userState();
    Lock guard(state.lock);
    Window* window = findWindowOrFail(state, handle);
    if (window == nullptr) {
        return 0;
    }
    LONG_PTR value = 0;
    if (!readLong(*window, index, &value)) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    // A stored 0 looks like a failure, and success does not clear the last error. A caller that
    // must tell them apart sets the last error to 0 before the call.
    return value;
}

// Returns the value it replaced.
LONG_PTR WINAPI SetWindowLongPtrA(HWND handle, int index, LONG_PTR value) {
    UserState& state = userState();
    Lock guard(state.lock);
    Window* window = findWindowOrFail(state, handle);
    if (window == nullptr) {
        return 0;
    }
    LONG_PTR previous = 0;
    // Reading first yields the old value and rejects a bad index before anything is written. Both
    // steps run under one lock, so no other thread's change can slip in between.
    if (!readLong(*window, index, &previous) || !writeLong(*window, index, value)) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    return previous;
}

// The text goes through the window's procedure, as on Windows within one process.
BOOL WINAPI SetWindowTextA(HWND handle, LPCSTR text) {
    if (!IsWindow(handle)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // The send can wait for the thread that owns the window, so do not call this while holding
    // state.lock.
    return SendMessageA(handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0 ? TRUE : FALSE;
}

int WINAPI GetWindowTextA(HWND handle, LPSTR text, int size) {
    if (text == nullptr || size <= 0) {
        return 0;
    }
    // Done before the window is checked, so the buffer holds a valid string even when the call
    // fails.
    text[0] = '\0';
    if (!IsWindow(handle)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return static_cast<int>(SendMessageA(handle, WM_GETTEXT, static_cast<WPARAM>(size),
                                         reinterpret_cast<LPARAM>(text)));
}
