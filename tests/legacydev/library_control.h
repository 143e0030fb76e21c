// The control APIs of legacydev's two libraries, for tables of cases.
#pragma once

#include "standins/kvrnet/control.h"
#include "standins/kvrplay/control.h"
#include "tests/support/library_control.h"

inline const LibraryControl kKvrNet = KVR_LIBRARY_CONTROL(KvrNetSdkCtl, "KvrNetSdk");
inline const LibraryControl kKvrPlay = KVR_LIBRARY_CONTROL(KvrPlaySdkCtl, "KvrPlaySdk");
