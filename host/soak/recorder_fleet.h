// Many recorders through one plug-in object: logs in to every recorder of a generated world,
// raises alarms for all of its sessions from several threads, and checks that each reached the
// host callback once, with the handle it was raised for. The recorder benchmark and its test
// share it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "standins/world/generated_world.h"

class DevicePlugin;

// How the stand-in hands an alarm on: queued for its own thread, or on the raising thread.
enum class AlarmDelivery { LibraryThread, RaisingThread };

// What the host callback made of one message: the alarm it marks, or why it marks none.
struct AlarmMark {
    uint32_t sequence = 0; // the alarm's number among its session's
    uint32_t session = 0;  // the session it was raised for
};

// One recorder plug-in and the control calls of its network stand-in.
struct FleetPlugin {
    const char* name; // freshdev, legacydev
    GeneratedRecorder (*recorder)(size_t index);
    int (*loadWorldText)(const char* text);
    void (*reset)();
    int (*raiseAlarm)(long login, int type, int channel, unsigned int delayMs);
    int (*raiseNow)(long handle, long number, const void* payload, size_t size,
                    unsigned long length);
    int (*waitDelivered)(unsigned int timeoutMs);
    void (*keepCallLog)(int keep);
    // The alarm raised on the raising thread, as the library would have built it.
    std::vector<char> (*alarmPayload)(long login, uint32_t sequence, uint32_t session,
                                      const std::string& address);
    // The alarm a host message carries; false when it is none of this generation's or does not
    // carry the place of the session it names (`addresses`, by session).
    bool (*readAlarm)(long handle, long number, const uint8_t* payload, unsigned long length,
                      const std::vector<std::string>& addresses, AlarmMark* mark);
};

extern const FleetPlugin kFreshdevFleet;
extern const FleetPlugin kLegacydevFleet;

struct FleetCounts {
    size_t delivered = 0;
    size_t lost = 0;
    size_t duplicated = 0;
    size_t misrouted = 0; // an unknown handle, another session's alarm, or no alarm at all
};

class RecorderFleet {
public:
    RecorderFleet(const FleetPlugin& kind, DevicePlugin& plugin);
    ~RecorderFleet();
    RecorderFleet(const RecorderFleet&) = delete;
    RecorderFleet& operator=(const RecorderFleet&) = delete;

    // Logs in to recorders 0 to count-1 of the world loaded; false, with the reason, when one
    // refuses or two logins share a handle.
    bool logIn(size_t count, std::string& reason);
    void logOut();
    size_t sessions() const { return handles_.size(); }
    long handle(size_t session) const { return handles_[session]; }
    const std::string& address(size_t session) const { return addresses_[session]; }

    // Raises `perSession` alarms for each session, `threads` threads sharing each one's, and
    // waits until all are delivered; false when they were not in time. counts() tells what
    // arrived, also after logOut().
    bool raise(AlarmDelivery delivery, uint32_t perSession, unsigned threads);
    FleetCounts counts() const;

    // The host callback's work, for the callback registered with the plug-in.
    void receive(long handle, long number, const uint8_t* payload, unsigned long length);

private:
    void raiseShare(AlarmDelivery delivery, uint32_t perSession, unsigned thread, unsigned threads);

    const FleetPlugin& kind_;
    DevicePlugin& plugin_;
    std::vector<long> handles_;
    std::vector<std::string> addresses_;
    // Only for logIn's check that no handle comes twice; an event finds its session by the
    // number it carries, so the callback's work does not grow with the sessions.
    std::unordered_map<long, uint32_t> sessionOf_;
    uint32_t perSession_ = 0;
    size_t alarms_ = 0;
    // One count per alarm raised: session by session, in sequence.
    std::unique_ptr<std::atomic<uint8_t>[]> arrivals_;
    std::atomic<size_t> misrouted_{0};
};

// The text of a world of `recorders` recorders per generation, loaded into the plug-in's
// stand-in; false when the stand-in refuses it.
bool loadFleetWorld(const FleetPlugin& kind, size_t recorders);
