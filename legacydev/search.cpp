// Recording and log search: dates converted both ways, results into the host's records, log
// codes through the tables.
#include <cstring>

#include "contract/engine/search_time_range.h"
#include "contract/vendor/kvr_net_sdk.h"
#include "legacydev/quorvin_old_dev.h"
#include "legacydev/search_moves.h"

long CQuorvinOldDev::Quorvin_KvrNetFindFile(long login, long channel, unsigned long fileType,
                                            int flag, QUORVIN_KVR_NET_DATE_TIME* start,
                                            QUORVIN_KVR_NET_DATE_TIME* end) {
    if (start == nullptr || end == nullptr) {
        return 0;
    }
    LibraryTimeRange<KVR_OLD_TIME> range(kLegacydevSearchTimeMoves, *start, *end);
    return KvrNetFindFile(login, channel, fileType, flag, &range.from, &range.to);
}

// A null record is refused before the library is asked: asking would use up an entry that could
// then never be delivered.
int CQuorvinOldDev::Quorvin_KvrNetFindNextFile(long find, QUORVIN_KVR_NET_FILE* file) {
    if (file == nullptr) {
        return 0;
    }
    KVR_OLD_FILE found;
    std::memset(&found, 0, sizeof(found));
    if (KvrNetFindNextFile(find, &found) == 0) {
        return 0; // nothing delivered: the host record stays as it was
    }
    readLibraryRecord(kLegacydevFileMoves, &found, file);
    readLibraryRecord(kLegacydevResultTimeMoves, &found.struStart, &file->struStartTime);
    readLibraryRecord(kLegacydevResultTimeMoves, &found.struEnd, &file->struStopTime);
    return 1;
}

long CQuorvinOldDev::Quorvin_KvrNetFindLog(long login, unsigned long type,
                                           QUORVIN_KVR_NET_DATE_TIME* start,
                                           QUORVIN_KVR_NET_DATE_TIME* end) {
    if (start == nullptr || end == nullptr) {
        return 0;
    }
    LibraryTimeRange<KVR_OLD_TIME> range(kLegacydevSearchTimeMoves, *start, *end);
    return KvrNetFindLog(login, librarySearchType(type), &range.from, &range.to);
}

// The host record is written on every call, from a cleared record when nothing came: the host
// judges an entry by the result. A null record is refused before the library is asked.
int CQuorvinOldDev::Quorvin_KvrNetFindNextLog(long find, QUORVIN_KVR_NET_LOG* log) {
    if (log == nullptr) {
        return 0;
    }
    KVR_OLD_LOG found;
    std::memset(&found, 0, sizeof(found));
    const int result = KvrNetFindNextLog(find, &found);
    readLibraryRecord(kLegacydevResultTimeMoves, &found.struTime, &log->struTime);
    readLibraryRecord(kLegacydevLogMoves, &found, log);
    writeHostLogCodes(found.wMajorType, found.wMinorType, &log->wMajorType, &log->wMinorType);
    return result;
}
