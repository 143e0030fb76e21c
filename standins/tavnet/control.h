/* The control API of the TavNetSdk stand-in: TavNetSdkCtl_Reset, TavNetSdkCtl_CallCount, ...
   (standins/common/control_api.h says what each does). */
#pragma once

#include "standins/common/control_api.h"

KVR_STANDIN_CONTROL_FUNCTIONS(KVR_STANDIN_DECLARE_CONTROL, TavNetSdkCtl)
