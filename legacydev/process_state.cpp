/*
 * Keeps one process-wide atomic pointer, null until an object is stored.
 */
#include "legacydev/process_state.h"

std::atomic<CQuorvinOldDev*>& legacydevInstance() {
    static std::atomic<CQuorvinOldDev*> instance{nullptr};
    return instance;
}
