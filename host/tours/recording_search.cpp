#include "host/tours/recording_search.h"

#include <cstdio>

#include "contract/interface/device_plugin.h"
#include "host/table_printer.h"
#include "host/tours/record_text.h"

void printRecordings(DevicePlugin& plugin, long login, long channel) {
    QUORVIN_KVR_NET_DATE_TIME start = {2024, 3, 1, 0, 0, 0, 0};
    QUORVIN_KVR_NET_DATE_TIME end = {2024, 3, 2, 23, 59, 59, 0};
    const long find = plugin.Quorvin_KvrNetFindFile(login, channel, 0, 0, &start, &end);
    std::printf("\nRecordings of channel %ld, %s to %s (find handle %ld)\n", channel,
                dateTime(start).c_str(), dateTime(end).c_str(), find);
    TablePrinter table({"name", "start", "end"});
    QUORVIN_KVR_NET_FILE file;
    while (plugin.Quorvin_KvrNetFindNextFile(find, &file) == 1) {
        table.addRow({fieldText(file.szFileName, sizeof(file.szFileName)),
                      dateTime(file.struStartTime), dateTime(file.struStopTime)});
    }
    plugin.Quorvin_KvrNetFindFileClose(find);
    table.print();
}
