// The demo's look at the old generation's shared library record: the network and PPPoE
// settings are two host commands but one record of the library.
#pragma once

#include <cstdint>
#include <vector>

struct ConfigTarget;

// Changes the PPPoE user name, then shows from the library's side that the record it received
// still holds the network values of `network` (the network record as last read). False when
// a step fails or a network value was lost.
bool tourSharedRecord(const ConfigTarget& target, const std::vector<uint8_t>& network);
