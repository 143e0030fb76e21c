// What a Linux test can see of the Win32 stand-in: the message boxes shown, the windows alive
// and the dialog templates a module registered. Linux only.
#pragma once

#if defined(_WIN32)
#error "The stand-in's test hooks exist only on Linux"
#endif

#include "platform/win32.h"

#include <cstddef>
#include <string>
#include <vector>

#define KVR_WIN32_HOOK __attribute__((visibility("default")))

namespace kvr_standin {

struct ShownMessageBox {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};

// Every box shown in this process so far, oldest first.
KVR_WIN32_HOOK std::vector<ShownMessageBox> shownMessageBoxes();
// Waits up to `milliseconds` for a box with this caption among those from position `first` on
// (0 is the first box of the process); true and the box if one came.
KVR_WIN32_HOOK bool waitForMessageBox(const std::string& caption, size_t first, DWORD milliseconds,
                                      ShownMessageBox* seen);

struct WindowInfo {
    HWND handle;
    std::string className;
    std::string text;
    HINSTANCE module;
    HWND parent; // child windows (dialog controls)
    HWND owner;  // top-level windows
    DWORD thread;
    LONG style;
    int controlId;
    bool visible;
};

// The windows alive now, in the order they were created.
KVR_WIN32_HOOK std::vector<WindowInfo> liveWindows();
// The ids of the dialog templates registered under this module, ascending.
KVR_WIN32_HOOK std::vector<int> dialogTemplateIds(HINSTANCE module);

} // namespace kvr_standin
