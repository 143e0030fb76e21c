// Operations every plug-in answers the same way, written once.
#pragma once

#include "contract/interface/device_plugin.h"
#include "platform/win32.h"

// fun1 and fun2: a message box naming the class and the operation.
#define KVR_DEFINE_OPERATION_BOXES(Class)                                                          \
    void Class::fun1() {                                                                           \
        MessageBoxA(nullptr, #Class " fun1()", "MessageBox", MB_OKCANCEL);                         \
    }                                                                                              \
    void Class::fun2() {                                                                           \
        MessageBoxA(nullptr, #Class " fun2()", "MessageBox", MB_OK);                               \
    }

// A plug-in without provider tables: each answers no rows, and the count says so.
#define KVR_DEFINE_NO_PROVIDER_TABLES(Class)                                                       \
    const SDK_DDNS* Class::GetDDNS(long& count) {                                                  \
        count = 0;                                                                                 \
        return nullptr;                                                                            \
    }                                                                                              \
    const SDK_DDNSPropety* Class::GetDDNSProperty(long& count) {                                   \
        count = 0;                                                                                 \
        return nullptr;                                                                            \
    }                                                                                              \
    const SDK_NTP* Class::GetNTP(long& count) {                                                    \
        count = 0;                                                                                 \
        return nullptr;                                                                            \
    }
