// The control APIs of freshdev's two libraries, for tables of cases.
#pragma once

#include "standins/tavnet/control.h"
#include "standins/tavplay/control.h"
#include "tests/support/library_control.h"

inline const LibraryControl kTavNet = KVR_LIBRARY_CONTROL(TavNetSdkCtl, "TavNetSdk");
inline const LibraryControl kTavPlay = KVR_LIBRARY_CONTROL(TavPlaySdkCtl, "TavPlaySdk");
