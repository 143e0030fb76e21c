// kvrhost world: writes a world file of many recorders for the stand-ins.
#pragma once

#include <cstddef>
#include <string>

struct WorldArguments {
    size_t recorders = 0;
    std::string outFile; // empty: standard output
};

// 0 done, 1 the file could not be written; the error goes to stderr and names the command.
int runWorld(const WorldArguments& arguments);
