// CQuorvinOldDev as a host built with Microsoft's compiler imports it; legacydev.def gives each
// function its decorated name.
#include "contract/plugin_kit/msvc_exports.h"
#include "legacydev/quorvin_old_dev.h"

KVR_MSVC_CONSTRUCTOR(CQuorvinOldDev)
KVR_MSVC_COPY_CONSTRUCTOR(CQuorvinOldDev)
KVR_MSVC_ASSIGNMENT(CQuorvinOldDev)
KVR_MSVC_DESTRUCTOR(CQuorvinOldDev)
