#include "standins/world/generated_world.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "standins/world/default_world.h"
#include "standins/world/world.h"

namespace {

// Where a generation's recorders answer: recorder 0 is the built-in world's first of that
// generation, where the demo settings log in, and recorder i sits at a.b.(c + i / 200).(d + i %
// 200) from recorder 0's a.b.c.d, on its port, with its first account. The built-in addresses
// leave room for kMostGeneratedRecorders: every octet stays within 1 to 254.
struct AddressPlan {
    unsigned a = 0, b = 0, c = 0, d = 0;
    unsigned short port = 0;
    Account account;
};

constexpr unsigned kRecordersPerBlock = 200;

AddressPlan planFrom(const std::vector<Recorder>& builtIn) {
    AddressPlan plan;
    const Recorder& first = builtIn.at(0);
    if (std::sscanf(first.address.c_str(), "%u.%u.%u.%u", &plan.a, &plan.b, &plan.c, &plan.d) !=
        4) {
        throw std::runtime_error("the built-in world's first recorder has no IPv4 address");
    }
    // The last generated recorder's octets must still be an address.
    if (plan.c + (kMostGeneratedRecorders - 1) / kRecordersPerBlock > 254 ||
        plan.d + kRecordersPerBlock - 1 > 254) {
        throw std::runtime_error("the built-in world's first recorder leaves too few addresses");
    }
    plan.port = static_cast<unsigned short>(first.port);
    plan.account = first.accounts.at(0);
    return plan;
}

const AddressPlan& newPlan() {
    static const AddressPlan plan = planFrom(builtInWorld().newRecorders);
    return plan;
}

const AddressPlan& oldPlan() {
    static const AddressPlan plan = planFrom(builtInWorld().oldRecorders);
    return plan;
}

GeneratedRecorder recorderOf(const AddressPlan& plan, size_t index) {
    char address[32];
    std::snprintf(address, sizeof address, "%u.%u.%u.%u", plan.a, plan.b,
                  plan.c + unsigned(index / kRecordersPerBlock),
                  plan.d + unsigned(index % kRecordersPerBlock));
    return GeneratedRecorder{address, plan.port, plan.account.user, plan.account.password};
}

std::string line(const char* format, size_t index) {
    char text[128];
    std::snprintf(text, sizeof text, format, unsigned(index + 1));
    return text;
}

std::string commonLines(const GeneratedRecorder& recorder) {
    return "address = " + recorder.address + "\nport = " + std::to_string(recorder.port) +
           "\naccount = " + recorder.user + " | " + recorder.password + "\n";
}

std::string newRecorderText(size_t index) {
    return "[new-recorder]\n" + commonLines(generatedNewRecorder(index)) +
           "values0 = 4 1 2 1 1 1 0 1 1 0 1 0 0 0 0 0\n"
           "time = 2024-03-01 08:00:00\n"
           "family = 0\n" +
           line("name = Generated DVR %05u\n", index) + line("serial = GEN-NEW-%05u\n", index) +
           "model = DVR-4\n" +
           line("recording = 1 | 2024-03-01 08:00:00 | 2024-03-01 08:59:59 | 1 | "
                "gen%05u_ch01_0800\n",
                index) +
           "log = 2 | 0x2011 | 2024-03-01 08:15:00 | 1 | motion on channel 1\n\n";
}

std::string oldRecorderText(size_t index) {
    return "[old-recorder]\n" + commonLines(generatedOldRecorder(index)) +
           "values0 = 4 1 2 1 1 1\n" +
           line("recording = 1 | 2024-03-01 06:00:00 | 2024-03-01 06:59:59 | 1 | "
                "old%05u_ch01_0600\n",
                index) +
           "log = 2 | 0x2011 | 2024-03-01 06:25:00 | motion on channel 1\n\n";
}

bool isRecorderSection(const std::string& header) {
    return header.compare(0, 14, "[new-recorder]") == 0 ||
           header.compare(0, 14, "[old-recorder]") == 0;
}

// The built-in world's sections but its recorders: the networks, the 3G status and the cloud,
// so the demo tours the generated world whole.
std::string sectionsBesideRecorders() {
    std::istringstream lines(kDefaultWorldText);
    std::string text;
    std::string line;
    bool keep = false; // what stands before the first section is about the built-in world
    while (std::getline(lines, line)) {
        const size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line[first] == '[') {
            keep = !isRecorderSection(line.substr(first));
        }
        if (keep) {
            text += line + "\n";
        }
    }
    return text;
}

} // namespace

GeneratedRecorder generatedNewRecorder(size_t index) {
    return recorderOf(newPlan(), index);
}

GeneratedRecorder generatedOldRecorder(size_t index) {
    return recorderOf(oldPlan(), index);
}

std::string generatedWorldText(size_t recorders) {
    std::string text = "# A generated world: " + std::to_string(recorders) +
                       " recorders of each generation, written by kvrhost world.\n\n";
    for (size_t i = 0; i < recorders; ++i) {
        text += newRecorderText(i);
    }
    for (size_t i = 0; i < recorders; ++i) {
        text += oldRecorderText(i);
    }
    return text + sectionsBesideRecorders();
}
