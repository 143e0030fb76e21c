// The plug-in classes' member offsets as this compiler lays the classes out; the classes name
// this struct a friend so a test can hold them against what the DLLs construct.
#pragma once

#include "freshdev/quorvin_new_dev.h"
#include "legacydev/quorvin_old_dev.h"
#include "skarn/skarn_sdk.h"
#include "tests/msvc_abi/position_calls.h"

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"

struct ClassLayoutCheck {
    static Word newDevCallback() { return offsetof(CQuorvinNewDev, hostCallback); }
    static Word newDevDdns() { return offsetof(CQuorvinNewDev, m_ddns); }
    static Word newDevDdnsProperty() { return offsetof(CQuorvinNewDev, m_ddnsProperty); }
    static Word newDevNtp() { return offsetof(CQuorvinNewDev, m_ntp); }

    static Word oldDevCache1008() { return offsetof(CQuorvinOldDev, m_configCache1008); }
    static Word oldDevCache1002() { return offsetof(CQuorvinOldDev, m_configCache1002); }
    static Word oldDevCallback() { return offsetof(CQuorvinOldDev, hostCallback); }

    static Word skarnCallback() { return offsetof(CSkarnSdk, hostCallback); }
    static Word skarnCoreHandle() { return offsetof(CSkarnSdk, coreHandle); }
};

#pragma clang diagnostic pop
