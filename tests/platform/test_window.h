// Test windows whose procedure is a function the test gives.
#pragma once

#include "platform/win32.h"

#include <functional>

// Answers one message; returning DefWindowProcA(...) keeps the default.
using MessageHandler = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

// A hidden top-level window of the test class, created on the calling thread. The handler must
// outlive the window. NULL if creation failed.
HWND createTestWindow(const char* title, MessageHandler* handler, HWND owner = nullptr);

// The name of the test class (registered under the program's module on first use).
const char* testWindowClass();
