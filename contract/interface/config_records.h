// Configuration command codes and the host's configuration records.
//
// The host passes one of these records to Quorvin_KvrNetSetConfig / Quorvin_KvrNetGetConfig,
// selected by the command code. The records are built into the separately compiled host, so
// they are packed and every field sits exactly at the offset checked against its row. The rows,
// with each command's record and extent (the bytes an adapter may read or write), are in
// contract/interface/config_records.def. Reserved fields are named after their offset and are never
// touched by the adapters.
#pragma once

#include <cstddef>
#include <cstdint>

// 0x1000 uses QUORVIN_KVR_NET_DEVICE_INFO (356 bytes), 0x1001 QUORVIN_KVR_NET_DATE_TIME (28).
#include "contract/interface/host_records.h"

#pragma pack(push, 1)
#define KVR_RECORD_ROWS "contract/interface/config_records.def"
#include "contract/interface/record_declarations.h"
#undef KVR_RECORD_ROWS
#pragma pack(pop)
