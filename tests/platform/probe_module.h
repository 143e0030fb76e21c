// A small module the module tests load: it records its DllMain calls, owns a dialog resource
// and makes a window of a class registered under its own handle.
#pragma once

#include "platform/win32.h"
#include "tests/platform/probe_module_ids.h"

#define PROBE_WINDOW_TITLE "kvr probe window"
// The probe's window answers this message with PROBE_WINDOW_ANSWER.
#define PROBE_WINDOW_QUESTION (WM_APP + 17)
#define PROBE_WINDOW_ANSWER 0x5EED

typedef void (*ProbeDetachReport)(HINSTANCE module);

// The probe's exports (C linkage), and the types to call them by.
typedef HINSTANCE (*ProbeAttachedModuleFunction)(); // the handle DLL_PROCESS_ATTACH brought
typedef int (*ProbeAttachCountFunction)();
typedef void (*ProbeSetDetachReportFunction)(ProbeDetachReport report);
typedef HWND (*ProbeCreateWindowFunction)();
typedef void (*ProbeDestroyWindowFunction)(HWND window); // and unregisters its class
