// The core answers 0 for success; the host expects 1.
#pragma once

inline int hostResult(int coreResult) {
    return coreResult == 0 ? 1 : 0;
}
