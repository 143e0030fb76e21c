// Sees the message box that a call shows, on Windows (a real box, found by its caption from a
// thread of the watcher's, read and dismissed with OK) and on Linux (the stand-in's record of
// it, already answered with its default button) alike:
//
//     MessageBoxWatcher watcher("MessageBox");
//     plugin->fun1();
//     SeenMessageBox seen = watcher.wait();
#pragma once

#include "platform/win32.h"

#include <memory>
#include <optional>
#include <string>

struct SeenMessageBox {
    bool shown = false;
    std::string text;
    std::string caption;
    HWND owner = nullptr; // the window the box belongs to, or none
    // The buttons it offered as the MB_TYPEMASK part of a type (MB_OK, MB_OKCANCEL...), or
    // unknownButtons.
    UINT buttons = 0;
    // The whole type, icon and default button included: only the stand-in records it.
    std::optional<UINT> type;

    static const UINT unknownButtons = 0xFFFFFFFF;
};

class MessageBoxWatcher {
public:
    // Watches for the first box with this caption shown from now on, for up to `milliseconds`.
    explicit MessageBoxWatcher(const std::string& caption, DWORD milliseconds = 30000);
    ~MessageBoxWatcher();
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

    // The box once seen; `shown` is false if none came in time.
    SeenMessageBox wait();

private:
    class Watch;
    std::unique_ptr<Watch> watch_;
};
