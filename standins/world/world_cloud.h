// The cloud sections of a world file: [cloud], the service a client logs in to, and
// [cloud-camera], one camera each (docs/world-format.md).
#pragma once

#include <string>

#include "standins/world/world.h"

bool cloudKey(CloudService& cloud, const std::string& key, const std::string& value,
              std::string& error);
bool cloudCameraKey(CloudCamera& camera, const std::string& key, const std::string& value,
                    std::string& error);

// A finished section must name what identifies it.
bool checkCloud(const CloudService& cloud, std::string& error);
bool checkCloudCamera(const CloudCamera& camera, std::string& error);
