// The playback libraries TavPlaySdk and KvrPlaySdk: the same functions in both, each plug-in
// linking its own.
#pragma once

#include "contract/interface/callbacks.h"
#include "contract/interface/forwarded_calls.h"
#include "contract/vendor/export.h"
#include "platform/win32.h"

SDK_API int SDK_CALL KvrPlayStartup();
SDK_API int SDK_CALL KvrPlayCleanup();
KVR_PLAY_FORWARDED_CALLS(KVR_DECLARE_LIBRARY_FUNCTION)
