#include "host/tours/legacydev_tour.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "contract/interface/device_plugin.h"
#include "contract/vendor/kvr_old_records.h"
#include "host/config/config_exchange.h"
#include "host/plugin_loader.h"
#include "host/table_printer.h"
#include "host/tours/config_tour.h"
#include "host/tours/device_side.h"
#include "host/tours/received_messages.h"
#include "host/tours/record_text.h"
#include "host/tours/recorder_login.h"
#include "host/tours/recording_search.h"
#include "host/tours/shared_record_tour.h"
#include "standins/kvrnet/control.h"

namespace {

// A run of `count` fields of `width` bytes that legacydev fills in the host's device record.
struct InfoField {
    const char* name;
    size_t offset;
    size_t width;
    size_t count;
};

// The gateway and the third port (at 98 in the library's record): the login's port stays.
const char* const kNetworkChanges[] = {"szCfg40=192.168.20.254", "wCfg76=8080"};

const InfoField kFilledInfoFields[] = {
    {"byInfo0 .. byInfo6", offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo0), 1, 7},
    {"wInfo8", offsetof(QUORVIN_KVR_NET_DEVICE_INFO, wInfo8), 2, 1},
    {"byInfo10 .. byInfo17", offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo10), 1, 8},
    {"wInfo18", offsetof(QUORVIN_KVR_NET_DEVICE_INFO, wInfo18), 2, 1},
    {"wInfo20", offsetof(QUORVIN_KVR_NET_DEVICE_INFO, wInfo20), 2, 1},
    {"byInfo22 .. byInfo27", offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo22), 1, 6},
    {"wInfo28", offsetof(QUORVIN_KVR_NET_DEVICE_INFO, wInfo28), 2, 1},
    {"wInfo138", offsetof(QUORVIN_KVR_NET_DEVICE_INFO, wInfo138), 2, 1},
    {"wInfo140", offsetof(QUORVIN_KVR_NET_DEVICE_INFO, wInfo140), 2, 1},
};

// Host PTZ codes that show each kind of translation: moved, moved, dropped, passed unchanged.
const unsigned long kPtzHostCodes[] = {1, 15, 5, 36};
const unsigned long kPtzSpeed = 4;
const char kPtzFunction[] = "KvrNetRealPTZControlWithSpeed";

// The host's log search type for every type.
const unsigned long kEveryLogType = 0xFFFFFFFF;

const int kAlarmType = 2;
const int kAlarmChannel = 3;
// The library's event: type, channel, login and sequence, as four 32-bit words.
const size_t kLibraryEventBytes = 16;

// Little-endian, as the host records are.
unsigned long valueAt(const uint8_t* bytes, size_t width) {
    unsigned long value = 0;
    for (size_t i = width; i > 0; --i) {
        value = (value << 8) | bytes[i - 1];
    }
    return value;
}

std::string fieldValues(const QUORVIN_KVR_NET_DEVICE_INFO& info, const InfoField& field) {
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&info) + field.offset;
    std::string values;
    for (size_t i = 0; i < field.count; ++i) {
        const unsigned long value = valueAt(bytes + i * field.width, field.width);
        // Words in hexadecimal: their two bytes stay visible.
        values += (i == 0 ? "" : " ") + (field.width == 1 ? number(value) : hex16(value));
    }
    return values;
}

void printDeviceInfo(const QUORVIN_KVR_NET_DEVICE_INFO& info) {
    TablePrinter table({"field", "value"});
    table.addRow({"dwDevKind", number(info.dwDevKind) + " (old generation)"});
    for (const InfoField& field : kFilledInfoFields) {
        table.addRow({field.name, fieldValues(info, field)});
    }
    table.print();
}

// The code the library got, when the plug-in called it since it had `callsBefore` PTZ calls.
std::string libraryPtzCodeSince(int callsBefore) {
    if (KvrNetSdkCtl_CountCalls(kPtzFunction) == callsBefore) {
        return "no library call";
    }
    const int call = KvrNetSdkCtl_FindLastCall(kPtzFunction);
    return number(static_cast<unsigned long>(KvrNetSdkCtl_CallArg(call, 1)));
}

void printPtzMoves(DevicePlugin& plugin, long login) {
    QUORVIN_KVR_NET_PREVIEW preview = {};
    preview.dwValue0 = 1; // channel 1, main stream
    const long live = plugin.Quorvin_KvrNetRealPlay(login, &preview);
    std::printf("\nLive view of channel 1: handle %ld; PTZ at speed %lu on it\n", live, kPtzSpeed);
    TablePrinter table({"host code", "library code", "result"});
    for (unsigned long code : kPtzHostCodes) {
        const int callsBefore = KvrNetSdkCtl_CountCalls(kPtzFunction);
        const int result = plugin.Quorvin_KvrNetRealPTZControlWithSpeed(live, code, 0, kPtzSpeed);
        table.addRow({number(code), libraryPtzCodeSince(callsBefore), std::to_string(result)});
    }
    table.print();
    plugin.Quorvin_KvrNetStopRealPlay(live);
}

// The log record the library last handed back, from its call log.
KVR_OLD_LOG lastLibraryLog() {
    KVR_OLD_LOG found;
    std::memset(&found, 0, sizeof(found));
    const int call = KvrNetSdkCtl_FindLastCall("KvrNetFindNextLog");
    KvrNetSdkCtl_CallRecord(call, "found", &found, sizeof(found));
    return found;
}

void printLogs(DevicePlugin& plugin, long login) {
    QUORVIN_KVR_NET_DATE_TIME start = {2024, 3, 1, 0, 0, 0, 0};
    QUORVIN_KVR_NET_DATE_TIME end = {2024, 3, 2, 23, 59, 59, 0};
    const long find = plugin.Quorvin_KvrNetFindLog(login, kEveryLogType, &start, &end);
    std::printf("\nLog of every type (host type %s), %s to %s (find handle %ld)\n",
                hex32(kEveryLogType).c_str(), dateTime(start).c_str(), dateTime(end).c_str(), find);
    TablePrinter table(
        {"library major", "library minor", "host major", "host minor", "time", "text"});
    QUORVIN_KVR_NET_LOG log;
    // Cleared each time: codes the plug-in has no row for stay as the host record had them.
    std::memset(&log, 0, sizeof(log));
    while (plugin.Quorvin_KvrNetFindNextLog(find, &log) != 0) {
        const KVR_OLD_LOG library = lastLibraryLog();
        table.addRow({number(library.wMajorType), hex16(library.wMinorType), number(log.wMajorType),
                      number(log.wMinorType), dateTime(log.struTime),
                      fieldText(log.szText, sizeof(log.szText))});
        std::memset(&log, 0, sizeof(log));
    }
    plugin.Quorvin_KvrNetFindLogClose(find);
    table.print();
}

bool allZero(const std::vector<char>& bytes, size_t count) {
    for (size_t i = 0; i < count && i < bytes.size(); ++i) {
        if (bytes[i] != 0) {
            return false;
        }
    }
    return true;
}

void printEventWords(const ReceivedMessage& message) {
    const size_t wordsAt = offsetof(QUORVIN_KVR_NET_EVENT_INFO, dwEvent100);
    const QUORVIN_KVR_NET_EVENT_INFO event = eventOf(message);
    std::printf("  message 4096 (event) from handle %ld, %zu bytes; bytes 0-%zu %s\n",
                message.handle, message.payload.size(), wordsAt - 1,
                allZero(message.payload, wordsAt) ? "all zero" : "NOT all zero");
    std::printf("  the library's %zu event bytes (type, channel, login, sequence) at %zu:\n",
                kLibraryEventBytes, wordsAt);
    TablePrinter table({"dwEvent100", "dwEvent104", "dwEvent108", "dwEvent112"});
    table.addRow({number(event.dwEvent100), number(event.dwEvent104), number(event.dwEvent108),
                  number(event.dwEvent112)});
    table.print();
}

void printEvent(long login) {
    std::printf("\nAn alarm of the recorder (type %d, channel %d), delivered on the library's own "
                "thread to the host callback\n",
                kAlarmType, kAlarmChannel);
    KvrNetSdkCtl_RaiseAlarm(login, kAlarmType, kAlarmChannel, 50);
    KvrNetSdkCtl_WaitDelivered(5000);
    for (const ReceivedMessage& message : takeReceived()) {
        if (message.type == KVR_NET_MSG_EVENT) {
            printEventWords(message);
        } else {
            std::printf("  message %ld, %zu bytes\n", message.type, message.payload.size());
        }
    }
}

} // namespace

bool tourLegacydev(const std::string& pluginPath, const RecorderAccount& account) {
    const int firstNetCall = deviceCallCount("KvrNetSdk");
    LoadedPlugin loaded(pluginPath);
    QUORVIN_KVR_NET_DEVICE_INFO info;
    const long login = beginTour("legacydev", loaded, pluginPath, account, &info);
    if (login <= 0) {
        return false;
    }
    DevicePlugin& plugin = loaded.plugin();
    printDeviceInfo(info);
    printPtzMoves(plugin, login);
    printRecordings(plugin, login, 0);
    printLogs(plugin, login);
    printEvent(login);

    const ConfigTarget config{plugin, "legacydev", Generation::Old, login, 0};
    std::vector<uint8_t> network;
    const bool configured =
        tourNetworkChange(config, {std::begin(kNetworkChanges), std::end(kNetworkChanges)},
                          &network) &&
        tourSharedRecord(config, network);

    std::printf("\nWhat the old recorder's library saw (KvrNetSdk):\n");
    printDeviceCalls("KvrNetSdk", firstNetCall);

    std::printf("\nLogout: result %d\n", plugin.Quorvin_KvrNetLogout(login, 0));
    return configured;
}
