/* One count of calls for the whole process, shared by every stand-in library, so a test sees
   the order of calls that reached different libraries (KvrPlayStartup before KvrNetStartup). */
#pragma once

#include "contract/vendor/export.h"

#if defined(KVR_BUILDING_CALL_SEQUENCE)
#define KVR_CALL_SEQUENCE_API KVR_DLL_EXPORT
#else
#define KVR_CALL_SEQUENCE_API
#endif

/* The next number, from 1; every caller gets a different one, in the order they asked. */
extern "C" KVR_CALL_SEQUENCE_API long long KvrCallSequence_Next(void);
