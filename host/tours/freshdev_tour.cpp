#include "host/tours/freshdev_tour.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "contract/interface/device_plugin.h"
#include "host/config/config_exchange.h"
#include "host/plugin_loader.h"
#include "host/table_printer.h"
#include "host/tours/config_tour.h"
#include "host/tours/device_side.h"
#include "host/tours/received_messages.h"
#include "host/tours/record_text.h"
#include "host/tours/recorder_login.h"
#include "host/tours/recording_search.h"
#include "standins/tavnet/control.h"

namespace {

// The gateway and the third port: the login's own port stays as it is.
const char* const kNetworkChanges[] = {"szCfg40=192.168.10.254", "wCfg76=8080"};

void printDeviceInfo(const QUORVIN_KVR_NET_DEVICE_INFO& info) {
    TablePrinter table({"field", "value"});
    table.addRow({"dwDevKind", number(info.dwDevKind) + " (new-generation family)"});
    table.addRow({"byInfo0 .. byInfo6", number(info.byInfo0) + " " + number(info.byInfo1) + " " +
                                            number(info.byInfo2) + " " + number(info.byInfo3) +
                                            " " + number(info.byInfo4) + " " +
                                            number(info.byInfo5) + " " + number(info.byInfo6)});
    table.addRow({"wInfo68, wInfo70", number(info.wInfo68) + ", " + number(info.wInfo70)});
    table.addRow({"struInfoTime", dateTime(info.struInfoTime)});
    table.addRow({"szInfo160", fieldText(info.szInfo160, 32)});
    table.addRow({"szInfo192", fieldText(info.szInfo192, 32)});
    table.addRow({"szInfo224", fieldText(info.szInfo224, 32)});
    table.addRow({"szInfo256 .. 320", fieldText(info.szInfo256, 32) + " / " +
                                          fieldText(info.szInfo288, 32) + " / " +
                                          fieldText(info.szInfo320, 32)});
    table.print();
}

template <typename Row> std::string rowsText(const Row* rows, long count) {
    std::string line;
    long empty = 0;
    for (long i = 0; i < count; ++i) {
        if (rows[i].lValue == 0 && rows[i].szLabel[0] == '\0') {
            ++empty;
            continue;
        }
        line += (line.empty() ? "" : ", ") + std::to_string(rows[i].lValue) + " " +
                fieldText(rows[i].szLabel, sizeof(rows[i].szLabel));
    }
    if (empty > 0) {
        line += " (+" + std::to_string(empty) + " empty rows)";
    }
    return line;
}

void printProviderTables(DevicePlugin& plugin) {
    TablePrinter table({"table", "rows", "contents"});
    long count = 0;
    const SDK_DDNS* ddns = plugin.GetDDNS(count);
    table.addRow({"GetDDNS", number(count), rowsText(ddns, count)});
    const SDK_DDNSPropety* properties = plugin.GetDDNSProperty(count);
    table.addRow({"GetDDNSProperty", number(count), rowsText(properties, count)});
    const SDK_NTP* ntp = plugin.GetNTP(count);
    table.addRow({"GetNTP", number(count), rowsText(ntp, count)});
    table.print();
}

void printLogs(DevicePlugin& plugin, long login) {
    QUORVIN_KVR_NET_DATE_TIME start = {2024, 3, 1, 0, 0, 0, 0};
    QUORVIN_KVR_NET_DATE_TIME end = {2024, 3, 1, 23, 59, 59, 0};
    const long find = plugin.Quorvin_KvrNetFindLog(login, 0, &start, &end);
    std::printf("\nLog of %04u-%02u-%02u\n", unsigned(start.dwYear), unsigned(start.dwMonth),
                unsigned(start.dwDay));
    TablePrinter table({"major", "minor", "time", "text"});
    QUORVIN_KVR_NET_LOG log;
    while (plugin.Quorvin_KvrNetFindNextLog(find, &log) != 0) {
        table.addRow({number(log.wMajorType), hex32(log.wMinorType), dateTime(log.struTime),
                      fieldText(log.szText, sizeof(log.szText))});
    }
    plugin.Quorvin_KvrNetFindLogClose(find);
    table.print();
}

void printWifiList(const ReceivedMessage& message) {
    const size_t recordSize = sizeof(QUORVIN_KVR_NET_WIFI_PARM_INFO);
    const size_t records = message.payload.size() / recordSize;
    std::printf("  message 4103 (wifi list): %zu records of %zu bytes; the first networks:\n",
                records, recordSize);
    TablePrinter table({"szCfg0", "szCfg16", "dwCfg48", "szCfg53"});
    for (size_t i = 0; i < records && i < 4; ++i) {
        QUORVIN_KVR_NET_WIFI_PARM_INFO wifi;
        std::memcpy(&wifi, &message.payload[i * recordSize], recordSize);
        table.addRow({fieldText(wifi.szCfg0, 16), fieldText(wifi.szCfg16, 16), number(wifi.dwCfg48),
                      fieldText(wifi.szCfg53, 20)});
    }
    table.print();
}

void printAlarm(const ReceivedMessage& message) {
    const QUORVIN_KVR_NET_EVENT_INFO event = eventOf(message);
    std::printf("  message 4096 (event) from handle %ld, %zu bytes: wEvent0 %u, wEvent2 %u, "
                "szEvent4 \"%s\", szEvent36 \"%s\"\n",
                message.handle, message.payload.size(), unsigned(event.wEvent0),
                unsigned(event.wEvent2), fieldText(event.szEvent4, 32).c_str(),
                fieldText(event.szEvent36, 32).c_str());
}

void printEvents(DevicePlugin& plugin, long login) {
    std::printf("\nEvents, delivered on the library's own thread to the host callback\n");
    plugin.Quorvin_KvrNetWifiSearch(login, nullptr);
    TavNetSdkCtl_RaiseAlarm(login, 1, 3, 50);
    TavNetSdkCtl_WaitDelivered(5000);
    for (const ReceivedMessage& message : takeReceived()) {
        if (message.type == KVR_NET_MSG_WIFI_LIST) {
            printWifiList(message);
        } else if (message.type == KVR_NET_MSG_EVENT) {
            printAlarm(message);
        } else {
            std::printf("  message %ld, %zu bytes\n", message.type, message.payload.size());
        }
    }
}

} // namespace

bool tourFreshdev(const std::string& pluginPath, const RecorderAccount& account) {
    const int firstNetCall = deviceCallCount("TavNetSdk");
    LoadedPlugin loaded(pluginPath);
    QUORVIN_KVR_NET_DEVICE_INFO info;
    const long login = beginTour("freshdev", loaded, pluginPath, account, &info);
    if (login <= 0) {
        return false;
    }
    DevicePlugin& plugin = loaded.plugin();
    printDeviceInfo(info);

    std::printf("\nProvider tables\n");
    printProviderTables(plugin);

    QUORVIN_KVR_NET_PREVIEW preview = {};
    preview.dwValue0 = 1; // channel 1
    preview.dwStreamFlag = 1;
    const long live = plugin.Quorvin_KvrNetRealPlay(login, &preview);
    std::printf("\nLive view of channel 1, sub-stream: handle %ld\n", live);
    const int ptz = plugin.Quorvin_KvrNetRealPTZControlWithSpeed(live, 21, 0, 4);
    std::printf("PTZ command 21 at speed 4 on it: result %d\n", ptz);
    plugin.Quorvin_KvrNetStopRealPlay(live);

    std::printf("\nWhat the recorder's library saw (TavNetSdk):\n");
    printDeviceCalls("TavNetSdk", firstNetCall);

    printRecordings(plugin, login, 1);
    printLogs(plugin, login);
    printEvents(plugin, login);

    const ConfigTarget config{plugin, "freshdev", Generation::New, login, 0};
    std::vector<uint8_t> network;
    const bool configured = tourNetworkChange(
        config, {std::begin(kNetworkChanges), std::end(kNetworkChanges)}, &network);
    plugin.Quorvin_KvrNetLogout(login, 0);
    return configured;
}
