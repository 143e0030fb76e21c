// The configuration calls, alike in both network libraries: a library command code, and a
// record of the size that command has in that library. 0 means failure.
#pragma once

#include "contract/vendor/export.h"

SDK_API int SDK_CALL KvrNetSetConfig(long login, unsigned long command, long channel, void* record,
                                     unsigned long size);
SDK_API int SDK_CALL KvrNetGetConfig(long login, unsigned long command, long channel, void* record,
                                     unsigned long size, unsigned long* returned);
