// A recording search through a plug-in, printed as a table: the same for every generation.
#pragma once

class DevicePlugin;

// The recordings of one channel from 2024-03-01 to the end of 2024-03-02.
void printRecordings(DevicePlugin& plugin, long login, long channel);
