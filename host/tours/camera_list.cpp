#include "host/tours/camera_list.h"

#include <sstream>

namespace {

bool parseLine(const std::string& line, ListedCamera* camera) {
    const size_t first = line.find(';');
    if (first == std::string::npos) {
        return false;
    }
    const size_t second = line.find(';', first + 1);
    if (second == std::string::npos) {
        return false;
    }
    camera->key = line.substr(0, first);
    camera->peer = line.substr(first + 1, second - first - 1);
    camera->name = line.substr(second + 1);
    if (!camera->name.empty() && camera->name.back() == '\r') {
        camera->name.pop_back();
    }
    return !camera->key.empty() && !camera->peer.empty();
}

} // namespace

std::vector<ListedCamera> parseCameraList(const char* text) {
    std::vector<ListedCamera> cameras;
    if (text == nullptr) {
        return cameras;
    }
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        ListedCamera camera;
        if (parseLine(line, &camera)) {
            cameras.push_back(camera);
        }
    }
    return cameras;
}

const ListedCamera* findCamera(const std::vector<ListedCamera>& cameras, const std::string& key) {
    for (const ListedCamera& camera : cameras) {
        if (camera.key == key) {
            return &camera;
        }
    }
    return nullptr;
}
