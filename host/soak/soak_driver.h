// One plug-in under soak: the operations its host threads issue, and the events its stand-in
// thread raises and its host callback checks.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/soak/soak_ledger.h"

class DevicePlugin;
struct SoakSettings;

// How a burst of events leaves the stand-in: delivered on the raising thread, queued for the
// library's own thread, or queued while the library's clock stands still and let go at once.
enum class BurstMode { Now, Later, HeldClock };

// The burst mode of burst number `burst`: the three take turns.
BurstMode burstModeOf(unsigned burst);

class SoakDriver {
public:
    virtual ~SoakDriver() = default;

    // Registers the host callback, logs in one session per host thread and sets up the event
    // streams; false, with the reason on stderr, when the soak cannot start. The stand-ins then
    // log no more calls: they keep every call they log, which would grow without end.
    virtual bool start(int hostThreads) = 0;
    // The names of the operations of the host threads' mix, in the order they take turns.
    virtual const std::vector<const char*>& operationNames() const = 0;
    // Operation `operation` of the mix on host thread `thread`: true when it did what it should.
    virtual bool operate(int thread, size_t operation) = 0;
    // Raises one burst on every stream and waits until the stand-in delivered it; false when
    // the stand-in did not deliver within its time.
    virtual bool raiseBurst(BurstMode mode) = 0;
    // Logs out the sessions of start() and lets the stand-ins log calls again.
    virtual void finish() = 0;

    const SoakLedger& ledger() const { return ledger_; }

protected:
    SoakLedger ledger_;
};

// The host callback of the soak in `Slot`: a MessageCallBack carries no context, and a library
// serves only the most recent object of its plug-in, so each kind of soak has one slot.
template <typename Soak, std::atomic<Soak*>* Slot>
void messageToSoak(long handle, long type, char* payload, unsigned long length) {
    if (Soak* soak = Slot->load()) {
        soak->check(handle, type, reinterpret_cast<const uint8_t*>(payload), length);
    }
}

// The driver for a plug-in of class `className` (CQuorvinNewDev, CQuorvinOldDev, CSkarnSdk),
// or null for a class the soak does not know. One driver per class at a time: a library's
// events reach only the most recent object of its plug-in.
std::unique_ptr<SoakDriver> makeSoakDriver(const std::string& className, DevicePlugin& plugin,
                                           const SoakSettings& settings);
