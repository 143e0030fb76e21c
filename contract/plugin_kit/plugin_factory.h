// The two functions a host that loads a plug-in by path resolves by name: the factory, whose
// object the host deletes through DevicePlugin's virtual destructor, and the class's name.
#pragma once

#include "contract/interface/device_plugin.h"

// In the class header, with the plug-in's export macro.
#define KVR_DECLARE_PLUGIN_FACTORY(api)                                                            \
    extern "C" api DevicePlugin* CreateDevicePlugin();                                             \
    extern "C" api const char* DevicePluginClassName();

// In the plug-in's module.cpp.
#define KVR_DEFINE_PLUGIN_FACTORY(Class)                                                           \
    extern "C" DevicePlugin* CreateDevicePlugin() {                                                \
        return new Class();                                                                        \
    }                                                                                              \
    extern "C" const char* DevicePluginClassName() {                                               \
        return #Class;                                                                             \
    }
