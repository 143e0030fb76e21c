// The account the demo logs in with, read from a settings file (never built into the tool).
#pragma once

#include <string>

struct RecorderAccount {
    std::string address;
    unsigned short port = 0;
    std::string user;
    std::string password;
};

// Reads the [section] of an ini file; false with a one-line reason when it cannot.
bool readRecorderAccount(const std::string& path, const std::string& section,
                         RecorderAccount* account, std::string* reason);
