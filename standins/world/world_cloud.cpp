#include "standins/world/world_cloud.h"

#include <vector>

#include "standins/world/world_values.h"
#include "text/number_text.h"

namespace {

constexpr size_t kServerLimit = 255;

bool fail(const std::string& message, std::string& error) {
    error = message;
    return false;
}

// The camera list puts a camera on one line with its fields separated by ';'.
bool listableText(const std::string& what, const std::string& text, size_t limit,
                  std::string& error) {
    if (text.empty()) {
        return fail("a camera's " + what + " cannot be empty", error);
    }
    if (text.find_first_of(";\n") != std::string::npos) {
        return fail("a camera's " + what + " cannot hold ';'", error);
    }
    return checkText(text, limit, error);
}

// "YYYY-MM".
bool readMonth(const std::string& text, MonthRecordings& month, std::string& error) {
    if (!parseMonth(text, &month.year, &month.month)) {
        return fail("'" + text + "' is not a month (YYYY-MM)", error);
    }
    return true;
}

MonthRecordings& monthOf(CloudCamera& camera, const MonthRecordings& wanted) {
    for (MonthRecordings& month : camera.recordings) {
        if (month.year == wanted.year && month.month == wanted.month) {
            return month;
        }
    }
    camera.recordings.push_back(wanted);
    return camera.recordings.back();
}

// YYYY-MM | day day ...: the lines of one month add up.
bool readRecordings(const std::string& value, CloudCamera& camera, std::string& error) {
    std::vector<std::string> columns;
    MonthRecordings wanted;
    if (!columnsOf(value, 2, columns, error) || !readMonth(columns[0], wanted, error)) {
        return false;
    }
    MonthRecordings& month = monthOf(camera, wanted);
    for (const std::string& item : listItems(columns[1])) {
        int64_t day = 0;
        if (!parseNumber(item, 1, day, error) || day < 1 || day > 31) {
            return fail("'" + item + "' is not a day of a month", error);
        }
        month.days[size_t(day - 1)] = 1;
    }
    return true;
}

// An account check carries the user and password in fields of fixed width.
bool readCameraAccount(const std::string& value, CloudCamera& camera, std::string& error) {
    Account account;
    if (!readAccount(value, account, error) || !checkText(account.user, kCameraUserLimit, error) ||
        !checkText(account.password, kCameraPasswordLimit, error)) {
        return false;
    }
    camera.accounts.push_back(account);
    return true;
}

} // namespace

bool cloudKey(CloudService& cloud, const std::string& key, const std::string& value,
              std::string& error) {
    if (key == "server") {
        if (value.empty()) {
            return fail("a server cannot be empty", error);
        }
        cloud.server = value;
        return checkText(value, kServerLimit, error);
    }
    if (key == "port") {
        int64_t port = 0;
        if (!parseNumber(value, 2, port, error) || port <= 0) {
            return fail("'" + value + "' is not a port", error);
        }
        cloud.port = uint32_t(port);
        return true;
    }
    if (key == "account") {
        cloud.accounts.emplace_back();
        return readAccount(value, cloud.accounts.back(), error);
    }
    return fail("unknown key '" + key + "' in [cloud]", error);
}

bool cloudCameraKey(CloudCamera& camera, const std::string& key, const std::string& value,
                    std::string& error) {
    if (key == "key") {
        camera.key = value;
        return listableText(key, value, kCameraKeyLimit, error);
    }
    if (key == "peer") {
        camera.peer = value;
        return listableText(key, value, kCameraPeerLimit, error);
    }
    if (key == "name") {
        camera.name = value;
        return listableText(key, value, kCameraNameLimit, error);
    }
    if (key == "account") {
        return readCameraAccount(value, camera, error);
    }
    if (key == "recordings") {
        return readRecordings(value, camera, error);
    }
    return fail("unknown key '" + key + "' in [cloud-camera]", error);
}

bool checkCloud(const CloudService& cloud, std::string& error) {
    if (cloud.server.empty() || cloud.port == 0) {
        return fail("the [cloud] above has no server or no port", error);
    }
    return true;
}

bool checkCloudCamera(const CloudCamera& camera, std::string& error) {
    if (camera.key.empty() || camera.peer.empty()) {
        return fail("the camera above has no key or no peer", error);
    }
    return true;
}
