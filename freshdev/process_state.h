// State freshdev keeps once per process: the instance slot that library notifications use to
// find their adapter, the module handle, and the relay window's slots.
#pragma once

#include <atomic>

#include "contract/plugin_kit/instance_slot.h"
#include "platform/win32.h"

class CQuorvinNewDev;

struct FreshdevProcessState {
    InstanceSlot<CQuorvinNewDev> instance;
    std::atomic<HINSTANCE> module{nullptr}; // set when the library is loaded
    std::atomic<HWND> hostWindow{nullptr};
    std::atomic<unsigned int> hostMessage{0};
    std::atomic<HWND> relayFrame{nullptr};
    std::atomic<HWND> relayDialog{nullptr};
};

FreshdevProcessState& freshdevProcess();
