// The command pipes the plug-in has open, keyed by device key: one list per process, shared by
// every CSkarnSdk. Every operation but Count holds the lock throughout; none calls the core.
#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

#include "platform/win32.h"

struct DATAPIPE {
    char szKey[20]; // the device key, at most 19 characters, terminated
    long hPipe;
};

class DataPipeRegistry {
public:
    DataPipeRegistry();
    // Frees the list's storage; entries still listed are the destructor's of CSkarnSdk to free.
    ~DataPipeRegistry();
    DataPipeRegistry(const DataPipeRegistry&) = delete;
    DataPipeRegistry& operator=(const DataPipeRegistry&) = delete;

    // Takes ownership of the entry.
    void Add(DATAPIPE* entry);
    // The first entry whose key equals `key` byte for byte (case-sensitive), or null.
    DATAPIPE* Find(const char* key);
    // Null when the index is past the end.
    DATAPIPE* GetAt(size_t index);
    // The pipe of what Find or GetAt would give, read under the lock: an entry another thread
    // removes is never read after. False when there is no such entry.
    bool FindPipe(const char* key, long& pipe);
    bool PipeAt(size_t index, long& pipe);
    // May be read without the lock; GetAt checks the index again under it.
    size_t Count() const;
    // By identity; frees the entry and keeps the others in order. Unlisted: nothing happens.
    void Remove(DATAPIPE* entry);
    // Frees every entry; their pipes are not released here.
    void Clear();

private:
    DATAPIPE* FindLocked(const char* key) const;
    DATAPIPE* AtLocked(size_t index) const;

    CRITICAL_SECTION lock_;
    std::vector<DATAPIPE*> entries_;
    std::atomic<size_t> count_;
};

DataPipeRegistry& skarnPipeRegistry();
