// The demo's configuration step, the same for both generations: network settings changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ConfigTarget;

// Reads the network settings, applies `changes`, writes them and prints them read back with
// the changed fields marked; `network` gets the record read back. False when a step fails.
bool tourNetworkChange(const ConfigTarget& target, const std::vector<std::string>& changes,
                       std::vector<uint8_t>* network);
