// kvrhost config get|set: one configuration command through one plug-in.
#pragma once

#include <string>

// argv as main has it, from "config" on; returns the exit code. `usage` is printed on a
// malformed command line.
int runConfig(int argc, char** argv, const std::string& toolDirectory, const char* usage);
