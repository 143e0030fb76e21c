// The plug-in's one setting: the cloud server a login without a host text goes to.
#pragma once

#include <string>

// The environment variable's value when set and not empty, else the built-in name.
std::string defaultCloudServer();

constexpr const char* kCloudServerVariable = "KVR_SKARN_SERVER";
constexpr const char* kBuiltInCloudServer = "p2p.example.net";
constexpr int kDefaultCloudPort = 12000;
