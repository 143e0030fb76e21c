// The relay dialog (resource 101) for the Linux stand-in; relay_dialog.rc holds the same dialog
// for Windows.
#include "freshdev/relay_window.h"
#include "platform/win32_dialog_template.h"

namespace {

const KvrDialogControl kRelayControls[] = {
    {"OK", IDOK, "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, 130, 7, 50, 14},
    {"Cancel", IDCANCEL, "Button", BS_PUSHBUTTON | WS_TABSTOP, 130, 24, 50, 14},
};

const KvrDialogTemplate kRelayDialog = {
    0,
    0,
    187,
    94,
    DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,
    "Dialog",
    10,
    "System",
    kRelayControls,
    sizeof(kRelayControls) / sizeof(kRelayControls[0]),
};

} // namespace

KVR_DIALOG_RESOURCE(101, kRelayDialog);
