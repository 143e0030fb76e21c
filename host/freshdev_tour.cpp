/*
 * Walks one plug-in through a session with a recorder and prints each step: load, login, device
 * record, provider tables, a live view with a PTZ command, stop and logout. The helpers turn
 * fixed-width SDK fields, dates and label rows into strings for TablePrinter. The login handle
 * feeds the live view, whose handle feeds the PTZ command and the stop, so the steps must keep
 * their order. A failed load or login ends the tour with false.
 */
#include "host/freshdev_tour.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "contract/device_plugin.h"
#include "host/demo_settings.h"
#include "host/device_side.h"
#include "host/plugin_loader.h"
#include "host/table_printer.h"

namespace {

// The field may fill its whole width without a terminating zero, so strnlen stops at the width; a
// width larger than the field would read past it.
std::string text(const char* field, size_t width) {
    return std::string(field, strnlen(field, width));
}

std::string number(unsigned long value) {
    return std::to_string(value);
}

std::string dateTime(const QUORVIN_KVR_NET_DATE_TIME& time) {
    char line[32];
    std::snprintf(line, sizeof(line), "%04u-%02u-%02u %02u:%02u:%02u", unsigned(time.dwYear),
                  unsigned(time.dwMonth), unsigned(time.dwDay), unsigned(time.dwHour),
                  unsigned(time.dwMinute), unsigned(time.dwSecond));
    return line;
}

void printDeviceInfo(const QUORVIN_KVR_NET_DEVICE_INFO& info) {
    TablePrinter table({"field", "value"});
    table.addRow({"dwDevKind", number(info.dwDevKind) + " (new-generation family)"});
    table.addRow({"byInfo0 .. byInfo6", number(info.byInfo0) + " " + number(info.byInfo1) + " " +
                                            number(info.byInfo2) + " " + number(info.byInfo3) +
                                            " " + number(info.byInfo4) + " " +
                                            number(info.byInfo5) + " " + number(info.byInfo6)});
    table.addRow({"wInfo68, wInfo70", number(info.wInfo68) + ", " + number(info.wInfo70)});
    table.addRow({"struInfoTime", dateTime(info.struInfoTime)});
    table.addRow({"szInfo160", text(info.szInfo160, 32)});
    table.addRow({"szInfo192", text(info.szInfo192, 32)});
    table.addRow({"szInfo224", text(info.szInfo224, 32)});
    table.addRow({"szInfo256 .. 320", text(info.szInfo256, 32) + " / " + text(info.szInfo288, 32) +
                                          " / " + text(info.szInfo320, 32)});
    table.print();
}

// Works for the DDNS, property and NTP rows alike, as each has lValue and szLabel. A row with
// value 0 and no label is only counted: {0, ""}, {5, "x"} gives "5 x (+1 empty rows)".
template <typename Row> std::string rowsText(const Row* rows, long count) {
    std::string line;
    long empty = 0;
    for (long i = 0; i < count; ++i) {
        if (rows[i].lValue == 0 && rows[i].szLabel[0] == '\0') {
            ++empty;
            continue;
        }
        line += (line.empty() ? "" : ", ") + std::to_string(rows[i].lValue) + " " +
                text(rows[i].szLabel, sizeof(rows[i].szLabel));
    }
    if (empty > 0) {
        line += " (+" + std::to_string(empty) + " empty rows)";
    }
    return line;
}

void printProviderTables(DevicePlugin& plugin) {
    TablePrinter table({"table", "rows", "contents"});
    long count = 0;
    // Each getter sets count through the reference, so its row must be added before the next
    // getter overwrites it.
    const SDK_DDNS* ddns = plugin.GetDDNS(count);
    table.addRow({"GetDDNS", number(count), rowsText(ddns, count)});
    const SDK_DDNSPropety* properties = plugin.GetDDNSProperty(count);
    table.addRow({"GetDDNSProperty", number(count), rowsText(properties, count)});
    const SDK_NTP* ntp = plugin.GetNTP(count);
    table.addRow({"GetNTP", number(count), rowsText(ntp, count)});
    table.print();
}

} // namespace

bool tourFreshdev(const std::string& pluginPath, const RecorderAccount& account) {
    // Taken before the plug-in loads, so that calls made while it is constructed can appear in the
    // closing list too.
    const int firstNetCall = deviceCallCount("TavNetSdk");
    LoadedPlugin loaded(pluginPath);
    if (!loaded.ok()) {
        std::fprintf(stderr, "kvrhost: %s\n", loaded.error().c_str());
        return false;
    }
    DevicePlugin& plugin = loaded.plugin();
    std::printf("== freshdev: class %s, loaded from %s\n", loaded.className().c_str(),
                pluginPath.c_str());
    std::printf("   sub-streams supported: %s\n\n", plugin.IsSurportSubStream() ? "yes" : "no");

    // The login is given writable, zero-terminated copies, as c_str() of a std::string is const.
    std::vector<char> address(account.address.begin(), account.address.end());
    std::vector<char> user(account.user.begin(), account.user.end());
    std::vector<char> password(account.password.begin(), account.password.end());
    address.push_back('\0');
    user.push_back('\0');
    password.push_back('\0');
    QUORVIN_KVR_NET_DEVICE_INFO info;
    const long login = plugin.Quorvin_KvrNetLogin(address.data(), account.port, user.data(),
                                                  password.data(), &info);
    std::printf("Login to %s:%u as %s: handle %ld", account.address.c_str(), account.port,
                account.user.c_str(), login);
    // Zero counts as failure as well as negative handles; info is printed only past this point.
    if (login <= 0) {
        std::printf(", failed with code %lu\n", plugin.Quorvin_KvrNetGetLastError());
        return false;
    }
    std::printf("\n");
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
    // The live view was opened on the login, so it is stopped before the logout.
    plugin.Quorvin_KvrNetStopRealPlay(live);
    plugin.Quorvin_KvrNetLogout(login, 0);

    std::printf("\nWhat the recorder's library saw (TavNetSdk):\n");
    // Printed while loaded still exists: calls made as the plug-in is destroyed on return are not
    // in the list.
    printDeviceCalls("TavNetSdk", firstNetCall);
    return true;
}
