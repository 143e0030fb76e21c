// The process-wide slot through which a library's notifications find their plug-in object: the
// libraries' event functions take no object, so each plug-in keeps one slot per process, and
// it designates the most recently constructed object.
#pragma once

#include <atomic>

template <typename Plugin> class InstanceSlot {
public:
    // A new object takes the slot over from any earlier one.
    void occupy(Plugin* plugin) { current_.store(plugin); }

    // An object's end clears the slot only while the slot designates it, so destroying an
    // older object leaves the newest one its notifications.
    void vacate(Plugin* plugin) { current_.compare_exchange_strong(plugin, nullptr); }

    // Null once the object the slot designated is gone.
    Plugin* current() const { return current_.load(); }

private:
    std::atomic<Plugin*> current_{nullptr};
};
