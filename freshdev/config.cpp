// Configuration: the command table translates each host record to the library's and back. No
// state is kept, so host threads may write and read at once.
#include "contract/engine/config_engine.h"
#include "contract/vendor/tav_net_sdk.h"
#include "freshdev/config_tables.h"
#include "freshdev/quorvin_new_dev.h"

namespace {

const ConfigEngineTables kEngineTables = {
    kFreshdevConfigCommands, {KvrNetSetConfig, KvrNetGetConfig}, nullptr};

} // namespace

int CQuorvinNewDev::Quorvin_KvrNetSetConfig(long login, unsigned long command, long channel,
                                            void* record, unsigned long length) {
    return writeConfig(kEngineTables, login, command, channel, record, length);
}

int CQuorvinNewDev::Quorvin_KvrNetGetConfig(long login, unsigned long command, long channel,
                                            void* record, unsigned long length,
                                            unsigned long* returned) {
    return readConfig(kEngineTables, login, command, channel, record, length, returned);
}
