#include "freshdev/relay_window.h"

#include "contract/interface/host_messages.h"
#include "freshdev/process_state.h"
#include "freshdev/quorvin_new_dev.h"

namespace {

const char kRelayClass[] = "dll_dialog_modleless";

LRESULT CALLBACK relayFrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

INT_PTR CALLBACK relayDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        // The whole wParam is compared: a button click carries notification code 0 in the high
        // word, so OK arrives as exactly IDOK.
        if (wParam != IDOK) {
            return FALSE;
        }
        DestroyWindow(dialog);
        PostQuitMessage(0);
        return TRUE;
    case WM_DESTROY: {
        HWND frame = freshdevProcess().relayFrame;
        if (frame != nullptr) {
            SendMessageA(frame, WM_DESTROY, 0, 0);
        }
        PostQuitMessage(0);
        return FALSE;
    }
    case KVR_RELAY_MESSAGE: {
        // Before the host has named a window there is nobody to relay to.
        HWND host = freshdevProcess().hostWindow;
        if (host != nullptr) {
            PostMessageA(host, freshdevProcess().hostMessage, wParam, lParam);
        }
        return FALSE;
    }
    default:
        return FALSE;
    }
}

bool registerRelayClass(HINSTANCE module) {
    WNDCLASSA windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = relayFrameProcedure;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 30;
    windowClass.hInstance = module;
    windowClass.hIcon = LoadIconA(module, kRelayClass); // the module has none: no icon
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = kRelayClass;
    return RegisterClassA(&windowClass) != 0;
}

void hideAndUpdate(HWND window) {
    ShowWindow(window, SW_HIDE);
    UpdateWindow(window);
}

} // namespace

void CQuorvinNewDev::InitDialog() {
    HINSTANCE module = freshdevProcess().module;
    // Registration also fails while the class exists, so a second call stops here and the first
    // windows stay in use.
    if (!registerRelayClass(module)) {
        MessageBoxA(nullptr, "This program requires Windows NT!", "Wrong", MB_ICONERROR);
        return;
    }
    HWND frame = CreateWindowA(kRelayClass, "Modeless_Dialog", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                               module, nullptr);
    hideAndUpdate(frame);
    HWND dialog = CreateDialogParamA(module, MAKEINTRESOURCEA(kRelayDialogResource), frame,
                                     relayDialogProcedure, 0);
    hideAndUpdate(dialog);
    freshdevProcess().relayFrame = frame;
    freshdevProcess().relayDialog = dialog;
}

void endRelayDialog() {
    // The exchange takes the handle out, so a second call sends nothing.
    HWND dialog = freshdevProcess().relayDialog.exchange(nullptr);
    if (dialog != nullptr) {
        // The procedure runs on the thread that created the dialog, so the quit message reaches
        // that loop; from another thread, this waits until that thread handles messages.
        SendMessageA(dialog, WM_DESTROY, 0, 0);
    }
}
