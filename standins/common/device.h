// The device side of a network stand-in: the simulated world, the sessions logged in to it,
// the recorders' configuration stores, searches, and the payloads of the events it raises.
//
// Calls on different sessions run side by side: a session finds its recorder through a table
// of handles, each recorder has a lock that its sessions share, and a search has its own. The
// world lock is taken only to log in and to change or read the world itself.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "contract/engine/handle_table.h"
#include "standins/world/world.h"

enum class Generation { New, Old, None };

class Device {
public:
    Device(Generation generation, World startupWorld);

    // Replaces the world and ends every session; the stores hold the new world's seeds.
    void useWorld(World world);
    // Back to the start-up world: sessions and searches gone, stores back to their seeds,
    // handles counted from 1.
    void restart();

    long nextHandle();
    // A copy of the world's cloud service and cameras.
    CloudService cloud() const;
    uint32_t lastError() const;
    // Sets the last error of a refused search start; returns its failed handle.
    long refuseHandle(uint32_t error);

    // A positive handle and the description written into `record`, or KVR_STANDIN_FAILED_HANDLE.
    long login(const char* address, unsigned int port, const char* user, const char* password,
               void* record);
    // The store is the recorder's: every session to it reads what any of them wrote.
    // Writing replaces the whole record of (command, channel).
    bool setConfig(long login, unsigned long command, long channel, const void* record,
                   unsigned long size);
    // Writes `size` bytes: what is stored, the rest zeros; `returned` gets `size`.
    bool getConfig(long login, unsigned long command, long channel, void* record,
                   unsigned long size, unsigned long* returned);

    // Searches answer in the records of the device's generation.
    // Recordings of `channel` (-1: every channel) that overlap start..end.
    long findFiles(long login, long channel, const WorldTime& start, const WorldTime& end);
    // Log entries from start to end of the major types `type` selects: new generation, one
    // major type (0: every type); old generation, a bit set of major types (255: every type).
    long findLogs(long login, unsigned long type, const WorldTime& start, const WorldTime& end);
    // The next result of a search into a record of its size; false when none is left.
    bool nextResult(long find, void* record, size_t size);

    // A logout ends its session and a closed search is forgotten, so a long run keeps no more
    // than what is open; an unknown handle changes nothing.
    void endSession(long login);
    void endSearch(long find);

    // Payloads of the events of a session; false when the handle names none. The requests'
    // payloads set the last error, an alarm (raised by a test, not a call) does not.
    bool wifiListPayload(long login, std::vector<char>& payload);
    bool cellularPayload(long login, std::vector<char>& payload);
    bool alarmPayload(long login, int type, int channel, std::vector<char>& payload);

private:
    // One recorder of the world in use. Its store is all that changes, under the station's
    // lock. A call that found it keeps it alive, so a new world never pulls it from under the
    // call.
    struct alignas(64) Station {
        explicit Station(Recorder fromWorld) : recorder(std::move(fromWorld)) {}
        std::mutex mutex; // guards recorder.configs
        Recorder recorder;
    };
    struct Search {
        std::mutex mutex;
        std::vector<std::vector<uint8_t>> results;
        size_t next = 0;
    };
    // The world's recorders of this generation, as stations; sessions and searches end.
    void startWorldLocked();
    void setLastError(uint32_t error);
    // Sets the last error; false, for the refusing call to return.
    bool refuse(uint32_t error);
    long startSearch(std::vector<std::vector<uint8_t>> results);

    const Generation generation_;
    const World startupWorld_;
    mutable std::mutex worldMutex_;
    // The world in use, its recorders moved into stations_.
    World world_;
    std::vector<std::shared_ptr<Station>> stations_;
    std::atomic<long> nextHandle_{1};
    std::atomic<uint32_t> lastError_{0};
    std::atomic<uint32_t> alarmsRaised_{0};
    HandleTable<Station> sessions_;
    HandleTable<Search> searches_;
};
