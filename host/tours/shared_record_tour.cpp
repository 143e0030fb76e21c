#include "host/tours/shared_record_tour.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "contract/interface/config_records.h"
#include "host/config/config_exchange.h"
#include "host/config/config_print.h"
#include "host/table_printer.h"
#include "standins/kvrnet/control.h"

namespace {

const uint32_t kLibraryNetworkCommand = 0x1008;
const size_t kLibraryRecordSize = 324;

// Where the old library keeps a host field in its record.
struct LibraryPlace {
    size_t libraryOffset;
    const char* field;
};

const LibraryPlace kNetworkPlaces[] = {
    {0, "dwCfg0"},   {4, "dwCfg4"},    {8, "szCfg8"},   {24, "szCfg24"},
    {40, "szCfg40"}, {56, "szCfg56"},  {72, "wCfg72"},  {74, "wCfg74"},
    {98, "wCfg76"},  {316, "dwCfg78"}, {320, "wCfg82"},
};

const LibraryPlace kPppoePlaces[] = {
    {100, "dwCfg80"},
    {104, "szCfg0"},
    {136, "szCfg32"},
    {168, "szCfg64"},
};

const char* const kPppoeChanges[] = {"szCfg0=pppoe-demo"};

// The record of the library's last KvrNetSetConfig; false when it is not the shared one.
bool lastLibraryRecord(std::vector<uint8_t>* record) {
    const int call = KvrNetSdkCtl_FindLastCall("KvrNetSetConfig");
    record->assign(kLibraryRecordSize, 0);
    return call >= 0 && KvrNetSdkCtl_CallArg(call, 1) == kLibraryNetworkCommand &&
           KvrNetSdkCtl_CallRecord(call, "record", record->data(), record->size()) ==
               static_cast<long>(kLibraryRecordSize);
}

// One row per network field: the value read through the host's network command beside the
// one the library received; returns how many differ.
int addNetworkRows(TablePrinter& table, const std::vector<uint8_t>& network,
                   const std::vector<uint8_t>& library, const RecordLayout& layout) {
    int lost = 0;
    for (const LibraryPlace& place : kNetworkPlaces) {
        const RecordField& field = *fieldNamed(layout, place.field);
        const uint8_t* read = network.data() + field.offset;
        const uint8_t* received = library.data() + place.libraryOffset;
        const bool kept = std::memcmp(read, received, field.size) == 0;
        lost += kept ? 0 : 1;
        table.addRow({std::to_string(place.libraryOffset), place.field, fieldValueText(field, read),
                      fieldValueText(field, received), kept ? "kept" : "LOST"});
    }
    return lost;
}

void addPppoeRows(TablePrinter& table, const std::vector<uint8_t>& library,
                  const RecordLayout& layout) {
    for (const LibraryPlace& place : kPppoePlaces) {
        const RecordField& field = *fieldNamed(layout, place.field);
        table.addRow({std::to_string(place.libraryOffset), place.field, "",
                      fieldValueText(field, library.data() + place.libraryOffset), "PPPoE"});
    }
}

} // namespace

bool tourSharedRecord(const ConfigTarget& target, const std::vector<uint8_t>& network) {
    const ConfigCommandLayout& pppoe = *configCommand(KVR_NET_CFG_PPPOE);
    const ConfigCommandLayout& networkCommand = *configCommand(KVR_NET_CFG_NETWORK);
    std::printf("\nPPPoE settings (%s): the user name changed; the old library keeps them in its "
                "network record\n",
                commandName(pppoe).c_str());
    std::vector<uint8_t> readBack;
    const std::vector<std::string> changes(std::begin(kPppoeChanges), std::end(kPppoeChanges));
    if (!changeConfig(target, pppoe, changes, &readBack)) {
        return false;
    }
    std::vector<uint8_t> library;
    if (!lastLibraryRecord(&library)) {
        std::printf("The library's last record is not its %zu-byte network record\n",
                    kLibraryRecordSize);
        return false;
    }
    std::printf("\nThe record KvrNetSetConfig(%s) received for it (%zu bytes), beside the network "
                "values read before:\n",
                hex16(kLibraryNetworkCommand).c_str(), kLibraryRecordSize);
    TablePrinter table({"library offset", "field", "read through 0x1008", "received", ""});
    const int lost = addNetworkRows(table, network, library, *networkCommand.layout);
    addPppoeRows(table, library, *pppoe.layout);
    table.print();
    if (lost > 0) {
        std::printf("%d network values NOT kept in the shared record\n", lost);
        return false;
    }
    std::printf("All %zu network values read before are kept in the shared record\n",
                sizeof(kNetworkPlaces) / sizeof(kNetworkPlaces[0]));
    return true;
}
