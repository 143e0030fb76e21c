/*
 * Keeps what the module's entry point was told at load and unload, and serves it through exports
 * with C linkage that a test can look up by name. Attach stores the module handle, which the
 * window exports later use to register and unregister their class. Detach passes the handle to a
 * callback, if one was set while the module was loaded.
 */
#include "tests/platform/probe_module.h"

#if defined(_WIN32)
#define PROBE_EXPORT extern "C" __declspec(dllexport)
#else
#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

const char className[] = "kvr probe class";

HINSTANCE attachedModule = nullptr;
int attachCount = 0;
ProbeDetachReport detachReport = nullptr;

LRESULT CALLBACK probeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == PROBE_WINDOW_QUESTION) {
        return PROBE_WINDOW_ANSWER;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        attachedModule = module;
        ++attachCount;
    }
    // Once the module is gone its exports can't be called, so the unload is reported from inside
    // the entry.
    if (reason == DLL_PROCESS_DETACH && detachReport != nullptr) {
        detachReport(module);
    }
    return TRUE;
}

KVR_DLL_ENTRY(DllMain);

PROBE_EXPORT HINSTANCE ProbeAttachedModule() {
    return attachedModule;
}

PROBE_EXPORT int ProbeAttachCount() {
    return attachCount;
}

PROBE_EXPORT void ProbeSetDetachReport(ProbeDetachReport report) {
    detachReport = report;
}

PROBE_EXPORT HWND ProbeCreateWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = probeWindowProc;
    windowClass.hInstance = attachedModule;
    windowClass.lpszClassName = className;
    // Registering fails while the class still exists, so a second window needs ProbeDestroyWindow
    // first.
    if (RegisterClassA(&windowClass) == 0) {
        return nullptr;
    }
    return CreateWindowA(className, PROBE_WINDOW_TITLE, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                         attachedModule, nullptr);
}

PROBE_EXPORT void ProbeDestroyWindow(HWND window) {
    // The window goes first: a class can't be unregistered while a window of it exists.
    DestroyWindow(window);
    UnregisterClassA(className, attachedModule);
}
