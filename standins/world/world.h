// The simulated world the stand-ins answer from when the script says nothing: the recorders
// one can log in to, what they hold, the networks they see, and the cloud service with its
// cameras. Read from a world file (docs/world-format.md) by one library, KvrWorld, that every
// stand-in links: the world a process starts with is read once, whichever stand-ins it loads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "contract/vendor/export.h"

#if defined(KVR_BUILDING_WORLD)
#define KVR_WORLD_API KVR_DLL_EXPORT
#else
#define KVR_WORLD_API
#endif

// A date-time of six values, year to second.
struct WorldTime {
    uint32_t year = 0;
    uint32_t month = 0;
    uint32_t day = 0;
    uint32_t hour = 0;
    uint32_t minute = 0;
    uint32_t second = 0;

    // Orders like the calendar for valid times; any values give some order.
    uint64_t key() const {
        return ((((uint64_t(year) * 13 + month) * 32 + day) * 24 + hour) * 60 + minute) * 60 +
               second;
    }
};

struct Account {
    std::string user;
    std::string password;
};

struct Recording {
    int32_t channel = 0;
    WorldTime start;
    WorldTime end;
    uint32_t value = 0;
    std::string name;
};

struct LogEntry {
    uint16_t major = 0;
    uint16_t minor = 0;
    WorldTime time;
    uint32_t value = 0; // 0 on an old recorder: its library's log record has no value
    std::string text;
};

// A library command and a channel: which record of a recorder's configuration store.
using ConfigKey = std::pair<unsigned long, long>;

// A record seeded by the world file ends at or before this byte.
constexpr size_t kConfigRecordLimit = 4096;

struct Recorder {
    std::string address;
    uint32_t port = 0;
    std::vector<Account> accounts;
    // The description login fills, in the library's own record layout.
    std::vector<uint8_t> description;
    std::vector<Recording> recordings;
    std::vector<LogEntry> logs;
    // The configuration store: library records in the library's own layouts. The world file
    // seeds it; a running library's copy of the world changes as sessions write to it.
    std::map<ConfigKey, std::vector<uint8_t>> configs;
};

constexpr size_t kNewDescriptionSize = 328;
constexpr size_t kOldDescriptionSize = 36;
constexpr size_t kWifiNetworkCount = 30;
constexpr size_t kWifiRecordSize = 112;
constexpr size_t kCellularRecordSize = 184;

// What a camera's message fields and a client's records hold.
constexpr size_t kCameraKeyLimit = 19;
constexpr size_t kCameraPeerLimit = 63;
constexpr size_t kCameraNameLimit = 63;
constexpr size_t kCameraUserLimit = 8;
constexpr size_t kCameraPasswordLimit = 39;
constexpr size_t kMonthDays = 32;

// The days of one month on which a camera has recordings.
struct MonthRecordings {
    uint32_t year = 0;
    uint32_t month = 0;
    std::array<uint8_t, kMonthDays> days{}; // byte d-1 is 1 when day d has recordings
};

struct CloudCamera {
    std::string key;
    std::string peer;
    std::string name;
    // The accounts the camera itself accepts, not the cloud's.
    std::vector<Account> accounts;
    std::vector<MonthRecordings> recordings;
};

// The peer-to-peer cloud service: where a client logs in, and the cameras it reaches.
struct CloudService {
    std::string server;
    uint32_t port = 0;
    std::vector<Account> accounts;
    std::vector<CloudCamera> cameras;
};

// Where a generation's recorders answer: address and port to the recorder's place in its list,
// so a login finds its recorder without reading every one. Of two at one place, the first.
using RecorderPlaces = std::map<std::pair<std::string, uint32_t>, size_t>;

struct World {
    std::vector<Recorder> newRecorders;
    std::vector<Recorder> oldRecorders;
    RecorderPlaces newPlaces;
    RecorderPlaces oldPlaces;
    // What a wifi search finds: always 30 records, unused ones zero.
    std::array<std::array<uint8_t, kWifiRecordSize>, kWifiNetworkCount> wifi{};
    // The 3G status a 3G connection reports.
    std::array<uint8_t, kCellularRecordSize> cellular{};
    CloudService cloud;
};

// Reads a world file's text; false and a message naming the line when it is not one.
KVR_WORLD_API bool parseWorld(const std::string& text, World& world, std::string& error);
// Reads a world file; false with the reason, naming the file and for a fault its line.
KVR_WORLD_API bool readWorldFile(const char* path, World& world, std::string& reason);
// The world built into the library, from standins/world/default.world; read once.
KVR_WORLD_API const World& builtInWorld();
// The world the stand-ins start with: the file KVR_WORLD names, else the built-in one. Read
// once, when the first stand-in starts. A named file that cannot be read ends the process
// with status 1 and one message, led by the `library` that started first: going on would
// test other devices than the ones asked for.
KVR_WORLD_API const World& startupWorld(const char* library);
