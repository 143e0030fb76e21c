// The accounts the demo logs in with, read from a settings file (never built into the tool).
#pragma once

#include <string>

struct RecorderAccount {
    std::string address; // a recorder's address, or the cloud service's server
    unsigned short port = 0;
    std::string user;
    std::string password;
};

// The cloud camera the demo looks at closely: its key, one of its accounts, and a month it has
// recordings in.
struct CloudCameraSettings {
    std::string key;
    std::string user;
    std::string password;
    unsigned year = 0;
    unsigned month = 0;
};

// Each reads one [section] of an ini file; false with a one-line reason when it cannot. Every
// line of the file must be blank, a comment, one of the four sections or a key of its section:
// a typo is refused with the file and the line, never read as a key that is missing.
// A recorder's section: address, port, user, password.
bool readRecorderAccount(const std::string& path, const std::string& section,
                         RecorderAccount* account, std::string* reason);
// [cloud]: server, port, user, password.
bool readCloudAccount(const std::string& path, RecorderAccount* account, std::string* reason);
// [cloud-camera]: key, user, password, calendar (YYYY-MM).
bool readCloudCamera(const std::string& path, CloudCameraSettings* camera, std::string* reason);
