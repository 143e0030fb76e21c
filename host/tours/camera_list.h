// The cloud service's camera list, as the host reads the text the plug-in hands on.
#pragma once

#include <string>
#include <vector>

struct ListedCamera {
    std::string key;  // the device key camera commands are addressed with
    std::string peer; // the peer a live view or a pipe is opened to
    std::string name;
};

// One camera per line, "key;peer;name"; the name may hold further ';'. Lines without a key and
// a peer are skipped. A null text is an empty list.
std::vector<ListedCamera> parseCameraList(const char* text);

// The camera with `key`, or null.
const ListedCamera* findCamera(const std::vector<ListedCamera>& cameras, const std::string& key);
