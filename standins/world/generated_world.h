// A world file of many recorders, for runs that log in to hundreds of them through one object:
// `kvrhost world` writes one, the recorder benchmarks and tests load one.
#pragma once

#include <cstddef>
#include <string>

// How many recorders of each generation a generated world can hold: the addresses run out.
constexpr size_t kMostGeneratedRecorders = 10000;

// One recorder's address and the account it accepts.
struct GeneratedRecorder {
    std::string address;
    unsigned short port;
    std::string user;
    std::string password;
};

// Recorder `index` of a generated world, new generation or old. Recorder 0 of each is the
// built-in world's first, where the demo settings log in; every recorder takes its first account.
GeneratedRecorder generatedNewRecorder(size_t index);
GeneratedRecorder generatedOldRecorder(size_t index);

// The text of a world file with `recorders` recorders of each generation (1 to
// kMostGeneratedRecorders), each with its own address, name and serial, one recording and one
// log entry; the networks, 3G status and cloud are the built-in world's.
std::string generatedWorldText(size_t recorders);
