/*
 * Hands out increasing numbers from one atomic counter that threads share.
 */
#include "standins/sequence/call_sequence.h"

#include <atomic>

extern "C" long long KvrCallSequence_Next(void) {
    static std::atomic<long long> last{0};
    return ++last;
}
