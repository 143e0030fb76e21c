// What windows and dialogs do with the messages their procedures leave alone.
#include "platform/standin/user_state.h"

#include <algorithm>
#include <cstring>

using namespace kvr_win32;

namespace {

void setText(HWND handle, LPCSTR text) {
    UserState& state = userState();
    Lock guard(state.lock);
    Window* window = findWindow(state, handle);
    if (window != nullptr) {
        window->text = text != nullptr && !IS_INTRESOURCE(text) ? text : "";
    }
}

std::string textOf(HWND handle) {
    UserState& state = userState();
    Lock guard(state.lock);
    Window* window = findWindow(state, handle);
    return window != nullptr ? window->text : std::string();
}

// Copies as much as fits with its terminator; returns the characters copied.
LRESULT copyText(const std::string& text, WPARAM size, LPSTR buffer) {
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    size_t copied = std::min(text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<LRESULT>(copied);
}

// Messages whose handled result is the dialog procedure's own return value; for every other
// message it is what the procedure left in DWLP_MSGRESULT.
const UINT messagesAnsweredDirectly[] = {
    WM_INITDIALOG,    WM_COMPAREITEM,    WM_VKEYTOITEM,        WM_CHARTOITEM,
    WM_QUERYDRAGICON, WM_CTLCOLORMSGBOX, WM_CTLCOLOREDIT,      WM_CTLCOLORLISTBOX,
    WM_CTLCOLORBTN,   WM_CTLCOLORDLG,    WM_CTLCOLORSCROLLBAR, WM_CTLCOLORSTATIC,
};

bool answeredDirectly(UINT message) {
    return std::find(std::begin(messagesAnsweredDirectly), std::end(messagesAnsweredDirectly),
                     message) != std::end(messagesAnsweredDirectly);
}

} // namespace

LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        setText(window, reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpszName);
        return TRUE;
    case WM_SETTEXT:
        setText(window, reinterpret_cast<LPCSTR>(lParam));
        return TRUE;
    case WM_GETTEXT:
        return copyText(textOf(window), wParam, reinterpret_cast<LPSTR>(lParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(textOf(window).size());
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    default:
        return 0;
    }
}

LRESULT WINAPI DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Not set yet while the dialog window itself is being created.
    DLGPROC dialogProc = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(dialog, DWLP_DLGPROC));
    if (dialogProc != nullptr) {
        INT_PTR handled = dialogProc(dialog, message, wParam, lParam);
        if (handled != FALSE) {
            return answeredDirectly(message) ? handled : GetWindowLongPtrA(dialog, DWLP_MSGRESULT);
        }
    }
    switch (message) {
    case WM_INITDIALOG:
        return FALSE;
    case WM_CLOSE:
        // A dialog is not destroyed by closing; it hears Cancel.
        PostMessageA(dialog, WM_COMMAND, IDCANCEL,
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        return 0;
    default:
        return DefWindowProcA(dialog, message, wParam, lParam);
    }
}
