// The device side of a network stand-in: the simulated world, the sessions logged in to it,
// the recorders' configuration stores, searches, and the payloads of the events it raises.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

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
    struct Search {
        std::vector<std::vector<uint8_t>> results;
        size_t next = 0;
    };
    std::vector<Recorder>& recordersLocked();
    Recorder* sessionLocked(long login);
    // Sets the last error; false, for the refusing call to return.
    bool refuseLocked(uint32_t error);
    long startSearchLocked(std::vector<std::vector<uint8_t>> results);

    const Generation generation_;
    const World startupWorld_;
    mutable std::mutex mutex_;
    // The world in use: its recorders' stores change as sessions write to them.
    World world_;
    long nextHandle_ = 1;
    uint32_t lastError_ = 0;
    uint32_t alarmsRaised_ = 0;
    std::map<long, Recorder*> sessions_;
    std::map<long, Search> searches_;
};
