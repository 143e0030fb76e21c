#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "standins/world/world.h"
#include "standins/world/world_cloud.h"
#include "standins/world/world_fields.h"
#include "standins/world/world_values.h"
#include "text/settings_text.h"

namespace {

enum class Section { None, NewRecorder, OldRecorder, Wifi, Cellular, Cloud, CloudCamera };

struct SectionName {
    const char* name;
    Section section;
};

const SectionName kSections[] = {
    {"new-recorder", Section::NewRecorder},
    {"old-recorder", Section::OldRecorder},
    {"wifi", Section::Wifi},
    {"cellular", Section::Cellular},
    {"cloud", Section::Cloud},
    {"cloud-camera", Section::CloudCamera},
};

constexpr size_t kFileNameWidth = 32; // the file name of a search result
constexpr size_t kLogTextWidth = 32;  // the text of a log search result

// The widths of a configuration line's numbers, in bits as the line names them.
struct NumberWidth {
    const char* name;
    uint16_t bytes;
};

const NumberWidth kNumberWidths[] = {{"8", 1}, {"16", 2}, {"32", 4}};

// A configuration line's text field: "text N", N bytes.
const std::string kTextWidthWord = "text";

// channel | start | end | value | file name
bool readRecording(const std::string& value, Recording& recording, std::string& error) {
    std::vector<std::string> columns;
    int64_t channel = 0;
    int64_t number = 0;
    if (!columnsOf(value, 5, columns, error) || !parseNumber(columns[0], 4, channel, error) ||
        !parseTime(columns[1], recording.start, error) ||
        !parseTime(columns[2], recording.end, error) ||
        !parseNumber(columns[3], 4, number, error) ||
        !checkText(columns[4], kFileNameWidth, error)) {
        return false;
    }
    recording.channel = int32_t(channel);
    recording.value = uint32_t(number);
    recording.name = columns[4];
    return true;
}

// major type | minor type | time | value | text; without the value column when the library's
// log record has no value (old generation).
bool readLog(const std::string& value, bool withValue, LogEntry& entry, std::string& error) {
    std::vector<std::string> columns;
    int64_t major = 0;
    int64_t minor = 0;
    int64_t number = 0;
    if (!columnsOf(value, withValue ? 5 : 4, columns, error) ||
        !parseNumber(columns[0], 2, major, error) || !parseNumber(columns[1], 2, minor, error) ||
        !parseTime(columns[2], entry.time, error) ||
        (withValue && !parseNumber(columns[3], 4, number, error)) ||
        !checkText(columns.back(), kLogTextWidth, error)) {
        return false;
    }
    entry.major = uint16_t(major);
    entry.minor = uint16_t(minor);
    entry.value = uint32_t(number);
    entry.text = columns.back();
    return true;
}

std::string recordLimit() {
    return std::to_string(kConfigRecordLimit);
}

// "text N": a text in a field of N bytes, the rest of it zero.
bool textField(const std::string& width, uint16_t offset, WorldField& field, std::string& error) {
    int64_t bytes = 0;
    std::string size = trimmed(width.substr(kTextWidthWord.size()));
    if (!parseNumber(size, 2, bytes, error) || bytes <= 0) {
        error = "'" + width + "' needs a field width of 1 to " + recordLimit() + " bytes";
        return false;
    }
    field = WorldField{"config", offset, uint16_t(bytes), 1, WorldFieldKind::Text};
    return true;
}

// The field a configuration line writes at `offset`: as many numbers as `values` holds, of a
// width that kNumberWidths names, or a text in a field of N bytes.
bool configField(const std::string& width, const std::string& values, uint16_t offset,
                 WorldField& field, std::string& error) {
    for (const NumberWidth& known : kNumberWidths) {
        if (width != known.name) {
            continue;
        }
        size_t count = listItems(values).size();
        if (count == 0 || count > kConfigRecordLimit) {
            error = "a line of " + width + "-bit values takes 1 to " + recordLimit() + " of them";
            return false;
        }
        field = WorldField{"config", offset, known.bytes, uint16_t(count), WorldFieldKind::Numbers};
        return true;
    }
    if (width.compare(0, kTextWidthWord.size(), kTextWidthWord) == 0) {
        return textField(width, offset, field, error);
    }
    error = "unknown width '" + width + "' (8, 16, 32 or text N)";
    return false;
}

// library command | channel | offset | width | values: sets bytes of the recorder's stored
// record of that command and channel, which grows to the furthest byte a line sets.
bool readConfig(const std::string& value, std::map<ConfigKey, std::vector<uint8_t>>& configs,
                std::string& error) {
    std::vector<std::string> columns;
    int64_t command = 0;
    int64_t channel = 0;
    int64_t offset = 0;
    if (!columnsOf(value, 5, columns, error) || !parseNumber(columns[0], 4, command, error) ||
        !parseNumber(columns[1], 4, channel, error) || !parseNumber(columns[2], 4, offset, error)) {
        return false;
    }
    if (offset < 0 || offset >= int64_t(kConfigRecordLimit)) {
        error = "offset " + columns[2] + " is not within a record's " + recordLimit() + " bytes";
        return false;
    }
    WorldField field{};
    if (!configField(columns[3], columns[4], uint16_t(offset), field, error)) {
        return false;
    }
    size_t end = size_t(field.offset) + size_t(field.width) * field.count;
    if (end > kConfigRecordLimit) {
        error = "what the line sets at offset " + columns[2] + " runs past byte " + recordLimit();
        return false;
    }
    std::vector<uint8_t>& record = configs[ConfigKey(uint32_t(command), int32_t(channel))];
    if (record.size() < end) {
        record.resize(end, 0);
    }
    return applyField(field, columns[4], record.data(), error);
}

// Builds a world from a world file's sections and settings.
class WorldReader : public SettingsReceiver {
public:
    explicit WorldReader(World& world) : world_(world) {}

    bool section(const std::string& name, std::string* error) override {
        return finishSection(*error) && startSection(name, *error);
    }

    bool setting(const std::string& key, const std::string& value, size_t /*line*/,
                 std::string* reason) override {
        std::string& error = *reason;
        switch (section_) {
        case Section::None:
            return false; // the reader refuses a setting before any section
        case Section::NewRecorder:
        case Section::OldRecorder:
            return recorderKey(key, value, error);
        case Section::Wifi:
            return wifiKey(key, value, error);
        case Section::Cellular:
            return recordKey(kCellularLayout, world_.cellular.data(), key, value, error);
        case Section::Cloud:
            return cloudKey(world_.cloud, key, value, error);
        case Section::CloudCamera:
            return cloudCameraKey(world_.cloud.cameras.back(), key, value, error);
        }
        return false;
    }

    bool end(std::string* error) override { return finishSection(*error); }

private:
    bool finishSection(std::string& error) {
        if (recorder_ != nullptr && (recorder_->address.empty() || !portGiven_)) {
            error = "the recorder above has no address or no port";
            return false;
        }
        recorder_ = nullptr;
        if (section_ == Section::Cloud) {
            return checkCloud(world_.cloud, error);
        }
        if (section_ == Section::CloudCamera) {
            return checkCloudCamera(world_.cloud.cameras.back(), error);
        }
        return true;
    }

    bool startSection(const std::string& name, std::string& error) {
        for (const SectionName& known : kSections) {
            if (name == known.name) {
                section_ = known.section;
                if (section_ == Section::NewRecorder || section_ == Section::OldRecorder) {
                    startRecorder();
                }
                return startCloudSection(error);
            }
        }
        error = "unknown section [" + name + "]";
        return false;
    }

    bool startCloudSection(std::string& error) {
        if (section_ == Section::Cloud) {
            if (cloudGiven_) {
                return fail("a world has one [cloud]", error);
            }
            cloudGiven_ = true;
        }
        if (section_ == Section::CloudCamera) {
            world_.cloud.cameras.emplace_back();
        }
        return true;
    }

    void startRecorder() {
        bool isNew = section_ == Section::NewRecorder;
        std::vector<Recorder>& recorders = isNew ? world_.newRecorders : world_.oldRecorders;
        recorders.emplace_back();
        recorder_ = &recorders.back();
        recorder_->description.assign(isNew ? kNewDescriptionSize : kOldDescriptionSize, 0);
        portGiven_ = false;
    }

    bool recorderKey(const std::string& key, const std::string& value, std::string& error) {
        bool isNew = section_ == Section::NewRecorder;
        if (key == "address") {
            if (value.empty()) {
                return fail("an address cannot be empty", error);
            }
            recorder_->address = value;
            return true;
        }
        if (key == "port") {
            int64_t port = 0;
            if (!parseNumber(value, 2, port, error) || port < 0) {
                return fail("'" + value + "' is not a port", error);
            }
            recorder_->port = uint32_t(port);
            portGiven_ = true;
            return true;
        }
        if (key == "account") {
            recorder_->accounts.emplace_back();
            return readAccount(value, recorder_->accounts.back(), error);
        }
        if (key == "recording") {
            recorder_->recordings.emplace_back();
            return readRecording(value, recorder_->recordings.back(), error);
        }
        if (key == "log") {
            recorder_->logs.emplace_back();
            return readLog(value, isNew, recorder_->logs.back(), error);
        }
        if (key == "config") {
            return readConfig(value, recorder_->configs, error);
        }
        const WorldRecordLayout& layout = isNew ? kNewDescriptionLayout : kOldDescriptionLayout;
        return recordKey(layout, recorder_->description.data(), key, value, error);
    }

    bool wifiKey(const std::string& key, const std::string& value, std::string& error) {
        if (key != "network") {
            return fail("unknown key '" + key + "' in [wifi]", error);
        }
        if (wifiCount_ == kWifiNetworkCount) {
            return fail("a wifi search finds at most 30 networks", error);
        }
        std::vector<std::string> columns;
        if (!columnsOf(value, kWifiNetworkLayout.count, columns, error)) {
            return false;
        }
        uint8_t* record = world_.wifi[wifiCount_++].data();
        for (size_t i = 0; i < columns.size(); ++i) {
            if (!applyField(kWifiNetworkLayout.fields[i], columns[i], record, error)) {
                return false;
            }
        }
        return true;
    }

    bool recordKey(const WorldRecordLayout& layout, uint8_t* record, const std::string& key,
                   const std::string& value, std::string& error) {
        const WorldField* field = findField(layout, key);
        if (field == nullptr) {
            return fail("unknown key '" + key + "' of a " + layout.name, error);
        }
        return applyField(*field, value, record, error);
    }

    static bool fail(const std::string& message, std::string& error) {
        error = message;
        return false;
    }

    World& world_;
    Section section_ = Section::None;
    Recorder* recorder_ = nullptr;
    bool portGiven_ = false;
    size_t wifiCount_ = 0;
    bool cloudGiven_ = false;
};

RecorderPlaces placesOf(const std::vector<Recorder>& recorders) {
    RecorderPlaces places;
    for (size_t i = 0; i < recorders.size(); ++i) {
        places.emplace(std::make_pair(recorders[i].address, recorders[i].port), i);
    }
    return places;
}

} // namespace

bool parseWorld(const std::string& text, World& world, std::string& error) {
    World read;
    WorldReader reader(read);
    SettingsFault fault;
    if (!readSettings(text, reader, &fault)) {
        error = "line " + std::to_string(fault.line) +
                (fault.atEnd ? ", the end of the file" : "") + ": " + fault.reason;
        return false;
    }
    read.newPlaces = placesOf(read.newRecorders);
    read.oldPlaces = placesOf(read.oldRecorders);
    world = std::move(read);
    return true;
}
