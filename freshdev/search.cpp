// Recording and log search: the library takes six date values where the host has seven, and
// answers in records of its own.
#include <cstring>

#include "contract/engine/search_time_range.h"
#include "contract/vendor/tav_net_sdk.h"
#include "freshdev/quorvin_new_dev.h"
#include "freshdev/search_moves.h"

long CQuorvinNewDev::Quorvin_KvrNetFindFile(long login, long channel, unsigned long fileType,
                                            int flag, QUORVIN_KVR_NET_DATE_TIME* start,
                                            QUORVIN_KVR_NET_DATE_TIME* end) {
    if (start == nullptr || end == nullptr) {
        return 0;
    }
    LibraryTimeRange<TAV_NET_DATE_TIME> range(kFreshdevDateTimeMoves, *start, *end);
    return KvrNetFindFile(login, channel, fileType, flag, &range.from, &range.to);
}

// A null record is refused before the library is asked: asking would use up an entry that could
// then never be delivered.
int CQuorvinNewDev::Quorvin_KvrNetFindNextFile(long find, QUORVIN_KVR_NET_FILE* file) {
    if (file == nullptr) {
        return 0;
    }
    TAV_NET_FILE found;
    std::memset(&found, 0, sizeof(found));
    if (KvrNetFindNextFile(find, &found) == 0) {
        return 0; // nothing delivered: the host record stays as it was
    }
    readLibraryRecord(kFreshdevFileMoves, &found, file);
    return 1;
}

long CQuorvinNewDev::Quorvin_KvrNetFindLog(long login, unsigned long type,
                                           QUORVIN_KVR_NET_DATE_TIME* start,
                                           QUORVIN_KVR_NET_DATE_TIME* end) {
    if (start == nullptr || end == nullptr) {
        return 0;
    }
    LibraryTimeRange<TAV_NET_DATE_TIME> range(kFreshdevDateTimeMoves, *start, *end);
    return KvrNetFindLog(login, type, &range.from, &range.to);
}

// The host record is written on every call, from a cleared record when nothing came: the host
// judges an entry by the result. A null record is refused before the library is asked.
int CQuorvinNewDev::Quorvin_KvrNetFindNextLog(long find, QUORVIN_KVR_NET_LOG* log) {
    if (log == nullptr) {
        return 0;
    }
    TAV_NET_LOG found;
    std::memset(&found, 0, sizeof(found));
    const int result = KvrNetFindNextLog(find, &found);
    readLibraryRecord(kFreshdevLogMoves, &found, log);
    return result;
}
