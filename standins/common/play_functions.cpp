// The playback functions, the same in both playback stand-ins: this file is compiled into each
// of them. Every call is answered plainly; a file opened gets a port from the handle counter.
#include "contract/vendor/play_sdk.h"
#include "standins/common/plain_call.h"
#include "standins/common/play_names.h"

KVR_PLAY_STANDIN_PLAIN_CALLS(KVR_STANDIN_PLAIN_CALL)
KVR_PLAY_FORWARDED_CALLS(KVR_STANDIN_PLAIN_CALL)
