// The notifications freshdev rebuilds in the host's layouts; every other number passes as sent.
#pragma once

#include <cstddef>

#include "contract/field_moves.h"

struct TranslatedMessage {
    long number;
    const MoveTable* moves; // one record's moves, library to host
    size_t records;         // consecutive records of moves.hostSize bytes on both sides
};

// The row for a message number, or null when the message passes unchanged.
const TranslatedMessage* findTranslatedMessage(long number);

extern const TranslatedMessage kFreshdevTranslatedMessages[4];
