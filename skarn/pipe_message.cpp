#include "skarn/pipe_message.h"

#include <cstring>

#include "contract/engine/bounded_text.h"
#include "contract/engine/field_moves.h"

namespace {

void putWord(uint8_t* message, size_t offset, uint32_t value) {
    storeLittleEndian(message + offset, 4, value);
}

// Every request: the key, the command, the fixed words 0 and 1, result 0 and the length.
void putHeader(uint8_t* message, size_t size, const char* deviceKey, uint32_t command) {
    // Clears the payload as well, so bytes no field fills go out as zero; in a month query those
    // are bytes 48 to 79.
    std::memset(message, 0, size);
    copyBoundedText(reinterpret_cast<char*>(message), deviceKey, kPipeKeySize);
    putWord(message, offsetof(PIPE_MESSAGE, dwCommand), command);
    putWord(message, offsetof(PIPE_MESSAGE, dwFixed24), 0);
    putWord(message, offsetof(PIPE_MESSAGE, dwFixed28), 1);
    putWord(message, offsetof(PIPE_MESSAGE, dwResult), 0);
    // Counts the payload alone: a month query of 80 bytes carries 80 - 40 = 40 here.
    putWord(message, offsetof(PIPE_MESSAGE, dwPayloadLength), uint32_t(size - kPipeHeaderSize));
}

} // namespace

bool fitsText(const char* text, size_t longest) {
    // Looks at no more than longest + 1 characters. With a limit of 8, a text of 8 gives 8 and
    // fits; one of 9 or more gives 9 and does not.
    return text != nullptr && strnlen(text, longest + 1) <= longest;
}

void buildMonthQuery(const char* deviceKey, const QUORVIN_KVR_NET_MONTHRECORDINFO& month,
                     uint8_t (&message)[kPipeMonthMessageSize]) {
    putHeader(message, sizeof(message), deviceKey, PIPE_CMD_MONTH_RECORD);
    putWord(message, 40, month.dwYear);
    putWord(message, 44, month.dwMonth);
}

void buildAccountCheck(const char* deviceKey, const char* user, const char* password,
                       uint8_t (&message)[kPipeAccountMessageSize]) {
    putHeader(message, sizeof(message), deviceKey, PIPE_CMD_CHECK_USER);
    copyBoundedText(reinterpret_cast<char*>(message + 40), user, 8);
    copyBoundedText(reinterpret_cast<char*>(message + 48), password, 40);
}

uint32_t pipeWord(const char* message, size_t offset) {
    return loadLittleEndian(reinterpret_cast<const uint8_t*>(message) + offset, 4);
}
