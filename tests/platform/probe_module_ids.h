// Numbers shared by the probe module's .rc and its code.
#pragma once

#define PROBE_DIALOG_ID 201
#define PROBE_DIALOG_CAPTION "kvr probe dialog"
