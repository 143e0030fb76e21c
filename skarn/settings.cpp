/*
 * Picks the default cloud server: environment variable first, then built-in name.
 */
#include "skarn/settings.h"

#include <cstdlib>

std::string defaultCloudServer() {
    const char* value = std::getenv(kCloudServerVariable);
    return value != nullptr && value[0] != '\0' ? value : kBuiltInCloudServer;
}
