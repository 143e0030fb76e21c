// User services of the Win32 stand-in: window classes, windows, modeless dialogs, message queues
// and message boxes. Windows are process-wide; each belongs to the thread that created it, and
// that thread's message loop runs the messages other threads send to it.
#pragma once

#include "platform/standin/win32_kernel.h"
#include "platform/standin/win32_types.h"
#include "platform/standin/win32_user_constants.h"

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
} MSG, *LPMSG;

typedef struct tagWNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASSA, *LPWNDCLASSA;

typedef struct tagWNDCLASSEXA {
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
    HICON hIconSm;
} WNDCLASSEXA, *LPWNDCLASSEXA;

// lParam of WM_NCCREATE and WM_CREATE.
typedef struct tagCREATESTRUCTA {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCTA, *LPCREATESTRUCTA;

// Classes belong to the module that registers them; the built-in ones are "#32770" (dialogs),
// "Button", "Static" and "Edit".
KVR_WIN32_API ATOM WINAPI RegisterClassA(const WNDCLASSA* windowClass);
KVR_WIN32_API ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* windowClass);
KVR_WIN32_API BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE module);
// What the class was registered with; the menu name lives as long as the class.
KVR_WIN32_API BOOL WINAPI GetClassInfoA(HINSTANCE module, LPCSTR className,
                                        LPWNDCLASSA description);
// Modules of the stand-in hold no icons; the standard cursors and icons exist.
KVR_WIN32_API HICON WINAPI LoadIconA(HINSTANCE module, LPCSTR iconName);
KVR_WIN32_API HCURSOR WINAPI LoadCursorA(HINSTANCE module, LPCSTR cursorName);

KVR_WIN32_API HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName,
                                          DWORD style, int x, int y, int width, int height,
                                          HWND parent, HMENU menu, HINSTANCE module, LPVOID param);
inline HWND CreateWindowA(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                          int height, HWND parent, HMENU menu, HINSTANCE module, LPVOID param) {
    return CreateWindowExA(0, className, windowName, style, x, y, width, height, parent, menu,
                           module, param);
}
// Only the owning thread destroys a window: owned windows first, then WM_DESTROY, the children,
// WM_NCDESTROY. A thread that ends takes its windows with it, without messages.
KVR_WIN32_API BOOL WINAPI DestroyWindow(HWND window);
KVR_WIN32_API BOOL WINAPI IsWindow(HWND window);
KVR_WIN32_API BOOL WINAPI IsWindowVisible(HWND window);
KVR_WIN32_API BOOL WINAPI ShowWindow(HWND window, int command);
KVR_WIN32_API BOOL WINAPI UpdateWindow(HWND window);
// Top-level windows, newest first; class and title compare without case, NULL matches any.
KVR_WIN32_API HWND WINAPI FindWindowA(LPCSTR className, LPCSTR windowName);
KVR_WIN32_API DWORD WINAPI GetWindowThreadProcessId(HWND window, LPDWORD processId);
KVR_WIN32_API LONG_PTR WINAPI GetWindowLongPtrA(HWND window, int index);
KVR_WIN32_API LONG_PTR WINAPI SetWindowLongPtrA(HWND window, int index, LONG_PTR value);
KVR_WIN32_API BOOL WINAPI SetWindowTextA(HWND window, LPCSTR text);
KVR_WIN32_API int WINAPI GetWindowTextA(HWND window, LPSTR text, int size);
KVR_WIN32_API HWND WINAPI GetDlgItem(HWND dialog, int controlId);
KVR_WIN32_API UINT WINAPI GetDlgItemTextA(HWND dialog, int controlId, LPSTR text, int size);

// A modeless dialog from the template that `module` registered under `templateName`
// (MAKEINTRESOURCEA(id); see win32_dialog_template.h).
KVR_WIN32_API HWND WINAPI CreateDialogParamA(HINSTANCE module, LPCSTR templateName, HWND owner,
                                             DLGPROC dialogProc, LPARAM initParam);
KVR_WIN32_API LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
KVR_WIN32_API LRESULT WINAPI DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

KVR_WIN32_API LRESULT WINAPI SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
KVR_WIN32_API BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Fails with ERROR_INVALID_THREAD_ID until the thread has a queue (its first user call).
KVR_WIN32_API BOOL WINAPI PostThreadMessageA(DWORD threadId, UINT message, WPARAM wParam,
                                             LPARAM lParam);
KVR_WIN32_API BOOL WINAPI GetMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax);
KVR_WIN32_API BOOL WINAPI PeekMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax,
                                       UINT removeFlags);
KVR_WIN32_API BOOL WINAPI TranslateMessage(const MSG* message);
KVR_WIN32_API LRESULT WINAPI DispatchMessageA(const MSG* message);
KVR_WIN32_API void WINAPI PostQuitMessage(int exitCode);

// Prints one line to stderr and answers with the box's default button at once.
KVR_WIN32_API int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
