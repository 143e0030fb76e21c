// A search's start and end in a library's own time record; the host's records are only read.
// References: the operation has refused a null start or end before building the range.
#pragma once

#include "contract/engine/field_moves.h"
#include "contract/interface/host_records.h"

template <typename LibraryTime> struct LibraryTimeRange {
    LibraryTime from;
    LibraryTime to;

    LibraryTimeRange(const MoveTable& moves, const QUORVIN_KVR_NET_DATE_TIME& start,
                     const QUORVIN_KVR_NET_DATE_TIME& end) {
        writeLibraryRecord(moves, &start, &from);
        writeLibraryRecord(moves, &end, &to);
    }
};
