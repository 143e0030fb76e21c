// probe_module.rc, for the stand-in.
#include "platform/win32_dialog_template.h"
#include "tests/platform/probe_module_ids.h"

#include <iterator>

namespace {

// clang-format off
const KvrDialogControl controls[] = {
    // text     id    class     style    x  y  cx   cy
    {"probe",   1000, "Static", SS_LEFT, 7, 7, 100, 10},
};

const KvrDialogTemplate probeDialog = {
    0, 0, 120, 40,
    DS_SETFONT | WS_POPUP | WS_CAPTION, 0,
    PROBE_DIALOG_CAPTION,
    10, "System",
    controls, std::size(controls),
};
// clang-format on

} // namespace

KVR_DIALOG_RESOURCE(PROBE_DIALOG_ID, probeDialog);
