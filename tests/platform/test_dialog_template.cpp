// test_dialog.rc, for the stand-in.
#include "platform/win32_dialog_template.h"
#include "tests/platform/test_dialog.h"

#include <iterator>

namespace {

// clang-format off
const KvrDialogControl controls[] = {
    // text     id        class     style                           x    y   cx  cy
    {"OK",      IDOK,     "Button", BS_DEFPUSHBUTTON | WS_TABSTOP,  130, 7,  50, 14},
    {"Cancel",  IDCANCEL, "Button", BS_PUSHBUTTON | WS_TABSTOP,     130, 24, 50, 14},
};

const KvrDialogTemplate testDialog = {
    0, 0, 187, 94,
    DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
    TEST_DIALOG_CAPTION,
    10, "System",
    controls, std::size(controls),
};
// clang-format on

} // namespace

KVR_DIALOG_RESOURCE(IDD_TEST_DIALOG, testDialog);
