// A null host record or out-pointer, given to every operation that reads or writes a host
// record itself: it must be refused with the operation's failure value, with no library call.
// The call's other arguments are plain and valid. (Manual capture with value 0 reads no record,
// and pointers an operation hands to its library unchanged are the library's to judge, so
// neither is here.)
#include "contract/interface/config_records.h"
#include "contract/interface/device_plugin.h"
#include "host/conformance/conformance_probe.h"

namespace {

char gAddress[] = "192.0.2.10";
char gUser[] = "admin";
char gPassword[] = "secret";

QUORVIN_KVR_NET_DATE_TIME someTime() {
    return {2024, 3, 1, 5, 55, 0, 0};
}

QUORVIN_DEVICEINFO someCamera() {
    QUORVIN_DEVICEINFO device = {};
    device.szDevKey[0] = 'K';
    return device;
}

struct NullRecordRow {
    const char* name; // operation, then the argument given as null
    long (*call)(DevicePlugin& plugin);
    bool handleResult; // a handle's failure may be 0 or -1; every other failure is 0
};

// clang-format off
const NullRecordRow kNullRecordRows[] = {
    {"Quorvin_KvrNetLogin: info", [](DevicePlugin& p) {
         return p.Quorvin_KvrNetLogin(gAddress, 12000, gUser, gPassword, nullptr); }, true},
    {"Quorvin_KvrNetSetConfig: record", [](DevicePlugin& p) {
         return long(p.Quorvin_KvrNetSetConfig(1, KVR_NET_CFG_NETWORK, 0, nullptr,
                                               sizeof(QUORVIN_KVR_NET_NETWORK_CONFIG))); }, false},
    {"Quorvin_KvrNetGetConfig: record", [](DevicePlugin& p) {
         unsigned long returned = 0;
         return long(p.Quorvin_KvrNetGetConfig(1, KVR_NET_CFG_NETWORK, 0, nullptr,
                                               sizeof(QUORVIN_KVR_NET_NETWORK_CONFIG),
                                               &returned)); }, false},
    {"Quorvin_KvrNetRealPlay: preview", [](DevicePlugin& p) {
         return p.Quorvin_KvrNetRealPlay(1, nullptr); }, true},
    {"Quorvin_KvrNetFindFile: start", [](DevicePlugin& p) {
         QUORVIN_KVR_NET_DATE_TIME end = someTime();
         return p.Quorvin_KvrNetFindFile(1, 0, 0, 0, nullptr, &end); }, true},
    {"Quorvin_KvrNetFindFile: end", [](DevicePlugin& p) {
         QUORVIN_KVR_NET_DATE_TIME start = someTime();
         return p.Quorvin_KvrNetFindFile(1, 0, 0, 0, &start, nullptr); }, true},
    {"Quorvin_KvrNetFindNextFile: file", [](DevicePlugin& p) {
         return long(p.Quorvin_KvrNetFindNextFile(1, nullptr)); }, false},
    {"Quorvin_KvrNetFindLog: start", [](DevicePlugin& p) {
         QUORVIN_KVR_NET_DATE_TIME end = someTime();
         return p.Quorvin_KvrNetFindLog(1, 0, nullptr, &end); }, true},
    {"Quorvin_KvrNetFindLog: end", [](DevicePlugin& p) {
         QUORVIN_KVR_NET_DATE_TIME start = someTime();
         return p.Quorvin_KvrNetFindLog(1, 0, &start, nullptr); }, true},
    {"Quorvin_KvrNetFindNextLog: log", [](DevicePlugin& p) {
         return long(p.Quorvin_KvrNetFindNextLog(1, nullptr)); }, false},
    {"Quorvin_KvrNetUpdateDevNetPara: info", [](DevicePlugin& p) {
         return long(p.Quorvin_KvrNetUpdateDevNetPara(nullptr)); }, false},
    {"Quorvin_KvrNetWifiConnect: wifi", [](DevicePlugin& p) {
         return long(p.Quorvin_KvrNetWifiConnect(1, nullptr, nullptr)); }, false},
    {"Quorvin_KvrNet3GConnect: config", [](DevicePlugin& p) {
         return long(p.Quorvin_KvrNet3GConnect(1, nullptr, nullptr)); }, false},
    {"Quorvin_KvrNetPPPOEConnect: config", [](DevicePlugin& p) {
         return long(p.Quorvin_KvrNetPPPOEConnect(1, nullptr, nullptr)); }, false},
    {"Quorvin_KvrNetHardDiskFormat: disk", [](DevicePlugin& p) {
         return long(p.Quorvin_KvrNetHardDiskFormat(1, nullptr, nullptr)); }, false},
    {"Quorvin_KvrNetManualCapture: capture", [](DevicePlugin& p) {
         return long(p.Quorvin_KvrNetManualCapture(1, nullptr, 1)); }, false},
    {"Quorvin_KvrNetDevPing: ping", [](DevicePlugin& p) {
         return long(p.Quorvin_KvrNetDevPing(1, nullptr, nullptr)); }, false},
    {"Quorvin_KvrNetEmailTest: email", [](DevicePlugin& p) {
         return long(p.Quorvin_KvrNetEmailTest(1, nullptr, nullptr)); }, false},
    {"Quorvin_KvrNetGetMonthRecord: device", [](DevicePlugin& p) {
         QUORVIN_KVR_NET_MONTHRECORDINFO month = {2024, 3, {}};
         return long(p.Quorvin_KvrNetGetMonthRecord(nullptr, &month)); }, false},
    {"Quorvin_KvrNetGetMonthRecord: month", [](DevicePlugin& p) {
         QUORVIN_DEVICEINFO device = someCamera();
         return long(p.Quorvin_KvrNetGetMonthRecord(&device, nullptr)); }, false},
    {"Quorvin_KvrNetCheckUserAcount: device", [](DevicePlugin& p) {
         return long(p.Quorvin_KvrNetCheckUserAcount(nullptr, gUser, gPassword)); }, false},
};
// clang-format on

std::vector<ProbeResult> checkNullRecord(const Probe& probe, ProbeContext& context,
                                         const NullRecordRow& row) {
    std::string error;
    DevicePlugin* plugin = context.object(&error);
    if (plugin == nullptr) {
        return {probeResult(probe, Verdict::NotChecked, "", "", "no object: " + error)};
    }
    const CallWindow window;
    const long answer = row.call(*plugin);
    const std::vector<LoggedCall> calls = window.calls();
    const bool failed = answer == 0 || (row.handleResult && answer == -1);
    std::string fault;
    if (!failed) {
        fault = "answers success for a null record";
    } else if (!calls.empty()) {
        fault = "reaches " + callsText(calls) + " before refusing";
    }
    return {probeResult(probe, fault.empty() ? Verdict::Pass : Verdict::Fail, answerText(answer),
                        row.handleResult ? "0 or -1, no library call" : "0, no library call",
                        fault.empty() ? "refused" : fault)};
}

} // namespace

void addNullRecordProbes(std::vector<Probe>* probes) {
    for (const NullRecordRow& row : kNullRecordRows) {
        probes->push_back(
            {"null record", row.name, [&row](const Probe& probe, ProbeContext& context) {
                 return checkNullRecord(probe, context, row);
             }});
    }
}
