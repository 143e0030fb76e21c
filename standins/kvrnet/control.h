/* The control API of the KvrNetSdk stand-in: KvrNetSdkCtl_Reset, KvrNetSdkCtl_CallCount, ...
   (standins/common/control_api.h says what each does). */
#pragma once

#include "standins/common/control_api.h"

KVR_STANDIN_CONTROL_FUNCTIONS(KVR_STANDIN_DECLARE_CONTROL, KvrNetSdkCtl)
