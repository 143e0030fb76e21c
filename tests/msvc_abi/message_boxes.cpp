#include "tests/msvc_abi/message_boxes.h"

#include "platform/win32.h"
#include "tests/msvc_abi/position_calls.h"

namespace {

struct Watch {
    char* text;
    int size;
    bool found;
};

// The box dismissed last, which may still be found while it closes.
HWND g_lastBox = nullptr;

// The box's text sits in its static control, id 0xFFFF; the box is ready once it is visible
// and has its text.
DWORD WINAPI watchForBox(LPVOID parameter) {
    Watch* watch = static_cast<Watch*>(parameter);
    for (int tries = 0; tries < 1000; ++tries) {
        HWND box = FindWindowA(nullptr, "MessageBox");
        if (box != nullptr && box != g_lastBox && IsWindowVisible(box) &&
            GetDlgItemTextA(box, 0xFFFF, watch->text, watch->size) > 0) {
            PostMessageA(box, WM_COMMAND, IDOK, 0);
            g_lastBox = box;
            watch->found = true;
            return 0;
        }
        Sleep(10);
    }
    return 0;
}

} // namespace

bool callDismissingMessageBox(void* object, int position, char* text, int size) {
    Watch watch = {text, size, false};
    text[0] = 0;
    HANDLE watcher = CreateThread(nullptr, 0, watchForBox, &watch, 0, nullptr);
    callPosition(object, position, nullptr, 0);
    WaitForSingleObject(watcher, INFINITE);
    CloseHandle(watcher);
    return watch.found;
}
