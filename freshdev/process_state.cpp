/*
 * Hands every caller a reference to one function-local static object.
 */
#include "freshdev/process_state.h"

FreshdevProcessState& freshdevProcess() {
    static FreshdevProcessState state;
    return state;
}
