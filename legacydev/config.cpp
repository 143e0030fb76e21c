// Configuration: the command table translates each host record to the library's and back. Two
// library records hold the values of two host commands each; a live login keeps a copy of each,
// and a write without one reads the device first, so the partner's values go back unchanged.
#include "contract/engine/config_engine.h"
#include "contract/vendor/kvr_net_sdk.h"
#include "legacydev/config_caches.h"
#include "legacydev/config_tables.h"
#include "legacydev/quorvin_old_dev.h"

ConfigCaches& legacydevConfigCaches() {
    // Destroyed with the plug-in, so a host that unloads it gets every cache back.
    static ConfigCaches caches(kLegacydevCachedRecords, kLegacydevCachedRecordCount);
    return caches;
}

namespace {

ConfigEngineTables engineTables() {
    return ConfigEngineTables{
        kLegacydevConfigCommands, {KvrNetSetConfig, KvrNetGetConfig}, &legacydevConfigCaches()};
}

} // namespace

int CQuorvinOldDev::Quorvin_KvrNetSetConfig(long login, unsigned long command, long channel,
                                            void* record, unsigned long length) {
    return writeConfig(engineTables(), login, command, channel, record, length);
}

int CQuorvinOldDev::Quorvin_KvrNetGetConfig(long login, unsigned long command, long channel,
                                            void* record, unsigned long length,
                                            unsigned long* returned) {
    return readConfig(engineTables(), login, command, channel, record, length, returned);
}
