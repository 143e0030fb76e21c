/* Codes KvrNetGetLastError reports after the simulated world refused a call, and the value a
   refused login or search start returns. Plain C, for the control API's users too. */
#pragma once

#define KVR_STANDIN_FAILED_HANDLE (-1L) /* a refused KvrNetLogin, KvrNetFindFile, KvrNetFindLog */

#define KVR_STANDIN_ERROR_NONE 0
#define KVR_STANDIN_ERROR_NO_DEVICE 1    /* no recorder at that address and port */
#define KVR_STANDIN_ERROR_BAD_ACCOUNT 2  /* user or password wrong: one code for both */
#define KVR_STANDIN_ERROR_BAD_HANDLE 3   /* the handle names no session or search */
#define KVR_STANDIN_ERROR_BAD_ARGUMENT 4 /* a record the call needs is missing */
