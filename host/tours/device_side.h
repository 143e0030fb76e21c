// What the device side saw: the stand-in libraries' call logs, as the demo prints them.
#pragma once

#include <string>

// The calls of one stand-in from position `first` on, one numbered line each.
void printDeviceCalls(const std::string& library, int first);

// How many calls the stand-in has logged so far (a mark for printDeviceCalls).
int deviceCallCount(const std::string& library);
