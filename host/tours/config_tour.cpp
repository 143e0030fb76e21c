#include "host/tours/config_tour.h"

#include <cstdio>

#include "contract/interface/config_records.h"
#include "host/config/config_exchange.h"

bool tourNetworkChange(const ConfigTarget& target, const std::vector<std::string>& changes,
                       std::vector<uint8_t>* network) {
    const ConfigCommandLayout& command = *configCommand(KVR_NET_CFG_NETWORK);
    std::string changed;
    for (const std::string& change : changes) {
        changed += (changed.empty() ? "" : ", ") + change;
    }
    std::printf("\nNetwork settings (%s) read, changed (%s), written and read back\n",
                commandName(command).c_str(), changed.c_str());
    return changeConfig(target, command, changes, network);
}
