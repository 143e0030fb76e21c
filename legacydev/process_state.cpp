#include "legacydev/process_state.h"

LegacydevProcessState& legacydevProcess() {
    static LegacydevProcessState state;
    return state;
}
