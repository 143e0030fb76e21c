/*
 * Answers binary messages as a simulated cloud camera and builds its alarm messages. cameraReply
 * reads the command word, checks the length that command needs and passes the message to
 * monthReply or checkUserReply. Both of these, like alarmMessage, start from messageFrom, which
 * lays out the 40-byte header and a zeroed payload. Nothing is kept between calls.
 */
#include "standins/skarn/camera_messages.h"

#include <cstring>

namespace {

constexpr size_t kHeaderSize = 40;
constexpr size_t kCommandAt = 20;
constexpr size_t kOneAt = 28;
constexpr size_t kResultAt = 32;
constexpr size_t kPayloadLengthAt = 36;

// The month query: year and month words at 40 and 44; the reply's payload is the month record.
constexpr size_t kMonthQueryLength = 48;
constexpr size_t kMonthRecordSize = 40;
constexpr size_t kMonthDaysAt = 8; // within the month record

// The account check: an 8-byte user field at 40 and a 40-byte password field at 48.
constexpr size_t kCheckUserLength = 88;
constexpr size_t kUserAt = 40;
constexpr size_t kUserWidth = 8;
constexpr size_t kPasswordAt = 48;
constexpr size_t kPasswordWidth = 40;
constexpr uint32_t kAccountAccepted = 0;
constexpr uint32_t kAccountRefused = 1;

// Reads the lowest byte first. Each byte is widened before its shift, since a byte of 0x80 or more
// shifted by 24 would overflow an int. The caller must have checked that four bytes are there.
uint32_t wordAt(const uint8_t* bytes, size_t offset) {
    return uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 |
           uint32_t(bytes[offset + 2]) << 16 | uint32_t(bytes[offset + 3]) << 24;
}

void putWord(std::vector<char>& bytes, size_t offset, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = char(uint8_t(value >> (8 * i)));
    }
}

// A text field: up to its first NUL, never past its width.
std::string fieldText(const uint8_t* bytes, size_t offset, size_t width) {
    const char* begin = reinterpret_cast<const char*>(bytes + offset);
    size_t length = 0;
    while (length < width && begin[length] != '\0') {
        ++length;
    }
    return std::string(begin, length);
}

std::vector<char> messageFrom(const std::string& key, uint32_t command, uint32_t result,
                              size_t payloadLength) {
    std::vector<char> message(kHeaderSize + payloadLength, 0);
    // A key over the limit is cut, and a shorter one leaves zeros after it.
    std::memcpy(message.data(), key.data(),
                key.size() < kCameraKeyLimit ? key.size() : kCameraKeyLimit);
    putWord(message, kCommandAt, command);
    putWord(message, kOneAt, 1);
    putWord(message, kResultAt, result);
    putWord(message, kPayloadLengthAt, uint32_t(payloadLength));
    return message;
}

std::vector<char> monthReply(const CloudCamera& camera, const uint8_t* query) {
    std::vector<char> reply = messageFrom(camera.key, kMonthRecordCommand, 0, kMonthRecordSize);
    const uint32_t year = wordAt(query, kHeaderSize);
    const uint32_t month = wordAt(query, kHeaderSize + 4);
    putWord(reply, kHeaderSize, year);
    putWord(reply, kHeaderSize + 4, month);
    // The days start at byte 40 + 8 = 48 of the reply and stay zero when no entry matches. If
    // several entries name the same month, the last one wins.
    for (const MonthRecordings& recorded : camera.recordings) {
        if (recorded.year == year && recorded.month == month) {
            std::memcpy(reply.data() + kHeaderSize + kMonthDaysAt, recorded.days.data(),
                        kMonthDays);
        }
    }
    return reply;
}

std::vector<char> checkUserReply(const CloudCamera& camera, const uint8_t* check) {
    const std::string user = fieldText(check, kUserAt, kUserWidth);
    const std::string password = fieldText(check, kPasswordAt, kPasswordWidth);
    uint32_t result = kAccountRefused;
    for (const Account& account : camera.accounts) {
        // Fields are cut at their widths, so an account whose user is longer than 8 bytes can
        // never match.
        if (account.user == user && account.password == password) {
            result = kAccountAccepted;
        }
    }
    return messageFrom(camera.key, kCheckUserCommand, result, 0);
}

} // namespace

bool cameraReply(const CloudCamera& camera, const uint8_t* message, size_t length,
                 std::vector<char>& reply) {
    // The command word occupies bytes 20 to 23, so a message needs 24 bytes before it can be read.
    if (message == nullptr || length < kCommandAt + 4) {
        return false;
    }
    const uint32_t command = wordAt(message, kCommandAt);
    // The month word ends at byte 48, hence the minimum. A known command that is too short falls
    // through to false and leaves `reply` as it was.
    if (command == kMonthRecordCommand && length >= kMonthQueryLength) {
        reply = monthReply(camera, message);
        return true;
    }
    if (command == kCheckUserCommand && length >= kCheckUserLength) {
        reply = checkUserReply(camera, message);
        return true;
    }
    return false;
}

std::vector<char> alarmMessage(const std::string& key, const uint8_t* body) {
    std::vector<char> message = messageFrom(key, kAlarmCommand, 0, kAlarmBodySize);
    // Without a body the payload stays zero; otherwise the caller must supply kAlarmBodySize
    // bytes.
    if (body != nullptr) {
        std::memcpy(message.data() + kHeaderSize, body, kAlarmBodySize);
    }
    return message;
}
