#include "skarn/pipe_registry.h"

#include <algorithm>
#include <cstring>

#include "skarn/section_lock.h"

namespace {

// Created when the plug-in is loaded, destroyed when it is unloaded.
DataPipeRegistry g_registry;

} // namespace

DataPipeRegistry::DataPipeRegistry() : count_(0) {
    InitializeCriticalSection(&lock_);
}

DataPipeRegistry::~DataPipeRegistry() {
    DeleteCriticalSection(&lock_);
}

void DataPipeRegistry::Add(DATAPIPE* entry) {
    SectionLock locked(lock_);
    entries_.push_back(entry);
    count_ = entries_.size();
}

DATAPIPE* DataPipeRegistry::FindLocked(const char* key) const {
    for (DATAPIPE* entry : entries_) {
        if (std::strncmp(entry->szKey, key, sizeof(entry->szKey)) == 0) {
            return entry;
        }
    }
    return nullptr;
}

DATAPIPE* DataPipeRegistry::AtLocked(size_t index) const {
    return index < entries_.size() ? entries_[index] : nullptr;
}

DATAPIPE* DataPipeRegistry::Find(const char* key) {
    SectionLock locked(lock_);
    return FindLocked(key);
}

DATAPIPE* DataPipeRegistry::GetAt(size_t index) {
    SectionLock locked(lock_);
    return AtLocked(index);
}

bool DataPipeRegistry::FindPipe(const char* key, long& pipe) {
    SectionLock locked(lock_);
    const DATAPIPE* entry = FindLocked(key);
    if (entry != nullptr) {
        pipe = entry->hPipe;
    }
    return entry != nullptr;
}

bool DataPipeRegistry::PipeAt(size_t index, long& pipe) {
    SectionLock locked(lock_);
    const DATAPIPE* entry = AtLocked(index);
    if (entry != nullptr) {
        pipe = entry->hPipe;
    }
    return entry != nullptr;
}

size_t DataPipeRegistry::Count() const {
    return count_;
}

void DataPipeRegistry::Remove(DATAPIPE* entry) {
    SectionLock locked(lock_);
    auto found = std::find(entries_.begin(), entries_.end(), entry);
    if (found == entries_.end()) {
        return;
    }
    delete *found;
    entries_.erase(found);
    count_ = entries_.size();
}

void DataPipeRegistry::Clear() {
    SectionLock locked(lock_);
    for (DATAPIPE* entry : entries_) {
        delete entry;
    }
    entries_.clear();
    count_ = 0;
}

DataPipeRegistry& skarnPipeRegistry() {
    return g_registry;
}
