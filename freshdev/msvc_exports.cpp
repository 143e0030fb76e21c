// CQuorvinNewDev as a host built with Microsoft's compiler imports it; freshdev.def gives each
// function its decorated name.
#include "contract/plugin_kit/msvc_exports.h"
#include "freshdev/quorvin_new_dev.h"

KVR_MSVC_CONSTRUCTOR(CQuorvinNewDev)
KVR_MSVC_DESTRUCTOR(CQuorvinNewDev)
KVR_MSVC_METHOD(CQuorvinNewDev, void, InitDDNS, (CQuorvinNewDev * self), ())
KVR_MSVC_METHOD(CQuorvinNewDev, void, InitProperty, (CQuorvinNewDev * self), ())
KVR_MSVC_METHOD(CQuorvinNewDev, void, InitDialog, (CQuorvinNewDev * self), ())
