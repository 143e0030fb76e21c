// The hidden relay window and dialog: message 3324 arriving at the dialog is re-posted to the
// host window as the host's own message number.
#pragma once

#include "platform/win32.h"

constexpr int kRelayDialogResource = 101;

// Ends the relay thread's message loop, if InitDialog made a dialog.
void endRelayDialog();
