#include "host/tours/camera_commands_tour.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "contract/interface/device_plugin.h"
#include "contract/interface/host_messages.h"
#include "host/table_printer.h"
#include "host/tours/demo_settings.h"
#include "host/tours/month_calendar.h"
#include "host/tours/received_messages.h"
#include "host/tours/record_text.h"
#include "standins/skarn/control.h"
#include "text/byte_text.h"

namespace {

// A password no camera of the world has; it fits the message's password field.
const char kWrongPassword[] = "not-this-password";

const unsigned kAlarmDelayMs = 50;
const unsigned kAlarmWaitMs = 5000;
// What the camera says in its alarm; the plug-in hands the 48 bytes on unread.
const char kAlarmBody[48] = "motion, zone 2";
const size_t kBytesPerLine = 16;

void printIndented(const std::string& lines) {
    size_t begin = 0;
    while (begin < lines.size()) {
        const size_t end = lines.find('\n', begin);
        std::printf("  %s\n", lines.substr(begin, end - begin).c_str());
        begin = end == std::string::npos ? lines.size() : end + 1;
    }
}

std::string recordedDays(const MonthCalendar& calendar) {
    std::string days;
    for (int day = 1; day <= calendar.dayCount; ++day) {
        if (calendar.recorded[day - 1]) {
            days += (days.empty() ? "" : " ") + std::to_string(day);
        }
    }
    return days.empty() ? "none" : days;
}

int checkAccount(DevicePlugin& plugin, QUORVIN_DEVICEINFO& device, const std::string& user,
                 const std::string& password, const char* label, TablePrinter* table) {
    std::vector<char> userText = writableCopy(user);
    std::vector<char> passwordText = writableCopy(password);
    const int result =
        plugin.Quorvin_KvrNetCheckUserAcount(&device, userText.data(), passwordText.data());
    const unsigned long lastError = plugin.Quorvin_KvrNetGetLastError();
    table->addRow({user + ", " + label, std::to_string(result), number(lastError)});
    return result;
}

// The payload as the alarm record (zero past a short payload).
QUORVIN_KVR_NET_ALARM_PUSH_INFO alarmOf(const ReceivedMessage& message) {
    QUORVIN_KVR_NET_ALARM_PUSH_INFO alarm;
    std::memset(&alarm, 0, sizeof(alarm));
    std::memcpy(&alarm, message.payload.data(),
                message.payload.size() < sizeof(alarm) ? message.payload.size() : sizeof(alarm));
    return alarm;
}

std::string keyOf(const QUORVIN_DEVICEINFO& device) {
    return fieldText(device.szDevKey, sizeof(device.szDevKey));
}

void printAlarm(const ReceivedMessage& message) {
    const QUORVIN_KVR_NET_ALARM_PUSH_INFO alarm = alarmOf(message);
    std::printf(
        "  message %ld from handle %ld, %zu bytes: key \"%s\", body (\"%s\"):\n", message.type,
        message.handle, message.payload.size(),
        fieldText(alarm.szDevKey, sizeof(alarm.szDevKey)).c_str(),
        fieldText(reinterpret_cast<const char*>(alarm.byBody), sizeof(alarm.byBody)).c_str());
    for (size_t at = 0; at < sizeof(alarm.byBody); at += kBytesPerLine) {
        std::printf("    %2zu: %s\n", at, hexBytes(alarm.byBody + at, kBytesPerLine).c_str());
    }
}

bool isExpectedAlarm(const ReceivedMessage& message, const QUORVIN_DEVICEINFO& device) {
    const QUORVIN_KVR_NET_ALARM_PUSH_INFO alarm = alarmOf(message);
    return message.type == KVR_NET_MSG_ALARM_PUSH && message.handle == KVR_NET_HANDLE_P2P &&
           message.payload.size() == sizeof(alarm) &&
           fieldText(alarm.szDevKey, sizeof(alarm.szDevKey)) == keyOf(device);
}

} // namespace

bool tourMonthCalendar(DevicePlugin& plugin, QUORVIN_DEVICEINFO& device,
                       const CloudCameraSettings& settings) {
    QUORVIN_KVR_NET_MONTHRECORDINFO record;
    std::memset(&record, 0, sizeof(record));
    record.dwYear = settings.year;
    record.dwMonth = settings.month;
    const int result = plugin.Quorvin_KvrNetGetMonthRecord(&device, &record);
    std::printf("\nRecordings of %s in %04u-%02u (Quorvin_KvrNetGetMonthRecord): result %d, the "
                "reply names %04u-%02u\n",
                settings.key.c_str(), settings.year, settings.month, result,
                unsigned(record.dwYear), unsigned(record.dwMonth));
    std::printf("  byReply: %s\n", hexBytes(record.byReply, sizeof(record.byReply)).c_str());
    MonthCalendar calendar;
    if (result != 1 || !calendarOf(record, &calendar)) {
        return false;
    }
    std::printf("  days with recordings: %s\n\n", recordedDays(calendar).c_str());
    printIndented(drawCalendar(calendar));
    return record.dwYear == settings.year && record.dwMonth == settings.month;
}

bool tourAccountChecks(DevicePlugin& plugin, QUORVIN_DEVICEINFO& device,
                       const CloudCameraSettings& settings) {
    std::printf("\nAccount checks on %s (Quorvin_KvrNetCheckUserAcount)\n", settings.key.c_str());
    TablePrinter table({"account", "result", "Quorvin_KvrNetGetLastError"});
    const int accepted =
        checkAccount(plugin, device, settings.user, settings.password, "its password", &table);
    const int refused =
        checkAccount(plugin, device, settings.user, kWrongPassword, "a wrong password", &table);
    table.print();
    return accepted == 1 && refused == 0;
}

bool tourAlarmPush(const QUORVIN_DEVICEINFO& device) {
    std::printf("\nAn alarm %s pushes over its pipe, delivered on the core's thread to the host "
                "callback\n",
                keyOf(device).c_str());
    takeReceived();
    const int pushed = SkarnCoreCtl_PushAlarm(SkarnCoreCtl_LastInstance(), keyOf(device).c_str(),
                                              kAlarmBody, kAlarmDelayMs);
    if (pushed != 1 || SkarnCoreCtl_WaitDelivered(kAlarmWaitMs) != 1) {
        return false;
    }
    bool arrived = false;
    for (const ReceivedMessage& message : takeReceived()) {
        printAlarm(message);
        arrived = arrived || isExpectedAlarm(message, device);
    }
    return arrived;
}
