// The process-wide state behind the window and message calls: window classes, windows and the
// message queue of every thread that has used them. One lock guards it all; window procedures
// are always called with the lock released.
#pragma once

#include "platform/win32.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kvr_win32 {

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    HINSTANCE module = nullptr; // none for the built-in classes
    bool builtIn = false;
    UINT style = 0;
    WNDPROC procedure = nullptr;
    int classExtraBytes = 0;
    int windowExtraBytes = 0;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    bool hasMenuName = false;
    std::string menuName;
    int windowCount = 0;
};

struct Window {
    HWND handle = nullptr;
    std::shared_ptr<WindowClass> windowClass;
    WNDPROC procedure = nullptr;
    DWORD thread = 0;
    HWND parent = nullptr; // child windows
    HWND owner = nullptr;  // top-level windows
    HINSTANCE module = nullptr;
    std::string text;
    LONG style = 0; // WS_VISIBLE tells whether it is shown
    LONG exStyle = 0;
    LONG_PTR controlId = 0;
    LONG_PTR userData = 0;
    std::vector<unsigned char> extraBytes;
    bool destroying = false;
};

struct ThreadQueue;

// A message another thread sent; the sender waits until `done`.
struct SentMessage {
    MSG message{};
    ThreadQueue* sender = nullptr;
    LRESULT result = 0;
    bool done = false;
};

struct ThreadQueue {
    DWORD thread = 0;
    std::deque<MSG> posted;
    std::deque<SentMessage*> sent;
    bool quitPosted = false;
    int quitCode = 0;
    // Signalled when anything arrives for this thread, a reply to its own send included.
    std::condition_variable wake;
};

struct UserState {
    std::mutex lock;
    std::map<UINT_PTR, Window> windows; // by handle value, so in creation order
    std::vector<std::shared_ptr<WindowClass>> classes;
    std::map<DWORD, std::unique_ptr<ThreadQueue>> queues;
    UINT_PTR nextWindow = 0x00200000;
    ATOM nextAtom = 0xC000;
};

using Lock = std::unique_lock<std::mutex>;

// Freed when this library unloads, after the static destructors of the plug-ins, which may
// still use windows.
UserState& userState();

// The rest expect the caller to hold userState().lock.
Window* findWindow(UserState& state, HWND handle);
// The same, setting ERROR_INVALID_WINDOW_HANDLE when there is no such window.
Window* findWindowOrFail(UserState& state, HWND handle);
ThreadQueue& currentQueue(UserState& state);
ThreadQueue* queueOf(UserState& state, DWORD thread);
bool equalNoCase(const std::string& left, const char* right);
bool classMatches(const WindowClass& windowClass, LPCSTR nameOrAtom);
// A class of this module by name or atom, else a built-in one.
std::shared_ptr<WindowClass> findClass(UserState& state, LPCSTR name, HINSTANCE module);
void addBuiltInClasses(UserState& state);

} // namespace kvr_win32
