// The host's configuration records field by field, as kvrhost reads, prints and changes them:
// the layouts the record rows describe, found by command and by member name.
#pragma once

#include <cstdint>
#include <string>

#include "contract/interface/record_layouts.h"

// The command named by its code ("0x1008", "4104") or its constant ("KVR_NET_CFG_NETWORK");
// nullptr when there is none.
const ConfigCommandLayout* findCommandLayout(const std::string& codeOrConstant);

// The command of that code, or nullptr.
const ConfigCommandLayout* configCommand(uint32_t code);

// The field of the layout by its member name, reserved bytes excepted; nullptr when none.
const RecordField* fieldNamed(const RecordLayout& layout, const std::string& name);
