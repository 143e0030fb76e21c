// What each operation answers on a fresh object, given plain arguments and no login: an
// operation that reaches no library must answer as the contract's default (or as this table
// states for one of the known classes) and touch none of its arguments. One that reaches a
// stand-in library answers for the library, and the report names the call.
#include <cstring>
#include <type_traits>

#include "contract/interface/device_plugin.h"
#include "host/conformance/conformance_probe.h"

namespace {

// The arguments every operation gets: records and buffers point into one scratch area, texts
// to one short text, the count of GetDDNS and its kind to one number; no window, no callback.
struct NeutralArguments {
    alignas(8) unsigned char scratch[4096];
    char text[16];
    long count;

    static constexpr unsigned char kFill = 0xA5;
    static constexpr long kCount = 77;
    static constexpr char kText[] = "kvrhost";

    NeutralArguments() {
        std::memset(scratch, kFill, sizeof(scratch));
        std::memset(text, 0, sizeof(text));
        std::memcpy(text, kText, sizeof(kText));
        count = kCount;
    }
    bool recordsUntouched() const {
        NeutralArguments fresh;
        return std::memcmp(scratch, fresh.scratch, sizeof(scratch)) == 0 &&
               std::memcmp(text, fresh.text, sizeof(text)) == 0;
    }
};

template <typename T> T neutral(NeutralArguments& arguments) {
    if constexpr (std::is_same_v<T, long&>) {
        return arguments.count;
    } else if constexpr (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>) {
        return arguments.text;
    } else if constexpr (std::is_same_v<T, HWND>) {
        return nullptr;
    } else if constexpr (std::is_pointer_v<T> && std::is_function_v<std::remove_pointer_t<T>>) {
        return nullptr;
    } else if constexpr (std::is_pointer_v<T>) {
        return reinterpret_cast<T>(arguments.scratch);
    } else if constexpr (std::is_floating_point_v<T>) {
        return T(1.5);
    } else {
        return T(7);
    }
}

template <typename Result, typename... Arguments>
double callNeutral(DevicePlugin& plugin, Result (DevicePlugin::*operation)(Arguments...),
                   NeutralArguments& arguments) {
    if constexpr (std::is_void_v<Result>) {
        (plugin.*operation)(neutral<Arguments>(arguments)...);
        return 0;
    } else if constexpr (std::is_pointer_v<Result>) {
        return (plugin.*operation)(neutral<Arguments>(arguments)...) != nullptr ? 1 : 0;
    } else {
        return double((plugin.*operation)(neutral<Arguments>(arguments)...));
    }
}

template <typename Result, typename... Arguments>
constexpr bool returnsPointer(Result (DevicePlugin::*)(Arguments...)) {
    return std::is_pointer_v<Result>;
}

template <typename Result, typename... Arguments>
constexpr bool takesCount(Result (DevicePlugin::*)(Arguments...)) {
    return (std::is_same_v<Arguments, long&> || ...);
}

template <auto Operation> double answerOf(DevicePlugin& plugin, NeutralArguments& arguments) {
    return callNeutral(plugin, Operation, arguments);
}

// What becomes of the count a provider-table operation is given.
enum class CountRule { Untouched, Zero, Positive };

struct DefaultRow {
    int number;
    const char* name;
    double (*call)(DevicePlugin&, NeutralArguments&);
    bool pointerResult; // the answer is NULL (0) or not (1)
    bool countArgument;
    double contractDefault;
};

#define KVR_DEFAULT_ROW(number, name, answer)                                                      \
    DefaultRow {                                                                                   \
        number, #name, answerOf<&DevicePlugin::name>, returnsPointer(&DevicePlugin::name),         \
            takesCount(&DevicePlugin::name), answer                                                \
    }

// Operations 1 and 2 show a message box and wait for a user, so they are not called; 3 is
// checked with the lifecycle.
// clang-format off
const DefaultRow kDefaultRows[] = {
    KVR_DEFAULT_ROW(4, Quorvin_KvrPlayConvertToAviFile, -1),
    KVR_DEFAULT_ROW(5, Quorvin_KvrPlayGetConvertAviFilePos, -1),
    KVR_DEFAULT_ROW(6, Quorvin_KvrPlayConvertAviFileClose, 0),
    KVR_DEFAULT_ROW(7, Quorvin_KvrPlayOpenFile, -1),
    KVR_DEFAULT_ROW(8, Quorvin_KvrPlayCloseFile, 0),
    KVR_DEFAULT_ROW(9, Quorvin_KvrPlayGetFileTime, 0),
    KVR_DEFAULT_ROW(10, Quorvin_KvrPlayGetFileFrames, 0),
    KVR_DEFAULT_ROW(11, Quorvin_KvrPlayGetFrameRate, 0),
    KVR_DEFAULT_ROW(12, Quorvin_KvrPlayGetPlayedFrames, 0),
    KVR_DEFAULT_ROW(13, Quorvin_KvrPlayGetPictureSize, 0),
    KVR_DEFAULT_ROW(14, Quorvin_KvrPlayPalybackDraw, 0),
    KVR_DEFAULT_ROW(15, Quorvin_KvrPlayFuncCallback, 0),
    KVR_DEFAULT_ROW(16, Quorvin_KvrPlayCompleteNotify, 0),
    KVR_DEFAULT_ROW(17, Quorvin_KvrPlayPlay, 0),
    KVR_DEFAULT_ROW(18, Quorvin_KvrPlayPause, 0),
    KVR_DEFAULT_ROW(19, Quorvin_KvrPlayStop, 0),
    KVR_DEFAULT_ROW(20, Quorvin_KvrPlaySetPlayedTime, 0),
    KVR_DEFAULT_ROW(21, Quorvin_KvrPlayGetPlayedTime, 0),
    KVR_DEFAULT_ROW(22, Quorvin_KvrPlaySetPosition, 0),
    KVR_DEFAULT_ROW(23, Quorvin_KvrPlayGetPosition, 0),
    KVR_DEFAULT_ROW(24, Quorvin_KvrPlaySetRate, 0),
    KVR_DEFAULT_ROW(25, Quorvin_KvrPlayGetRate, 0),
    KVR_DEFAULT_ROW(26, Quorvin_KvrPlayStepPlay, 0),
    KVR_DEFAULT_ROW(27, Quorvin_KvrPlayCaptureImage, 0),
    KVR_DEFAULT_ROW(28, Quorvin_KvrPlaySetVoice, 0),
    KVR_DEFAULT_ROW(29, Quorvin_KvrPlayGetVoice, 0),
    KVR_DEFAULT_ROW(30, Quorvin_KvrPlaySetRect, 0),
    KVR_DEFAULT_ROW(31, Quorvin_KvrPlayGetSdkVersion, 0),
    KVR_DEFAULT_ROW(32, Quorvin_KvrNetCheckEnv, 0),
    KVR_DEFAULT_ROW(33, Quorvin_KvrNetGetLastError, 0),
    KVR_DEFAULT_ROW(34, Quorvin_KvrNetConnectTimes, 0),
    KVR_DEFAULT_ROW(35, Quorvin_KvrNetSetWindowMsg, 0),
    KVR_DEFAULT_ROW(36, Quorvin_KvrNetSetCallback, 0),
    KVR_DEFAULT_ROW(37, Quorvin_KvrNetGetIPByDDNS, 0),
    KVR_DEFAULT_ROW(38, Quorvin_KvrNetLogin, 0),
    KVR_DEFAULT_ROW(39, Quorvin_KvrNetLogout, 0),
    KVR_DEFAULT_ROW(40, Quorvin_KvrNetSetConfig, 0),
    KVR_DEFAULT_ROW(41, Quorvin_KvrNetGetConfig, 0),
    KVR_DEFAULT_ROW(42, Quorvin_KvrNetGenKeyFrame, 0),
    KVR_DEFAULT_ROW(43, Quorvin_KvrNetGenSubKeyFrame, 0),
    KVR_DEFAULT_ROW(44, Quorvin_KvrNetRealPlay, 0),
    KVR_DEFAULT_ROW(45, Quorvin_KvrNetRealDataCallBack, 0),
    KVR_DEFAULT_ROW(46, Quorvin_KvrNetStopRealPlay, 0),
    KVR_DEFAULT_ROW(47, Quorvin_KvrNetEnlargeWin, 0),
    KVR_DEFAULT_ROW(48, Quorvin_KvrNetSetPlayBuffer, 0),
    KVR_DEFAULT_ROW(49, Quorvin_KvrNetOpenSound, 0),
    KVR_DEFAULT_ROW(50, Quorvin_KvrNetCloseSound, 0),
    KVR_DEFAULT_ROW(51, Quorvin_KvrNetStartVoiceCom, 0),
    KVR_DEFAULT_ROW(52, Quorvin_KvrNetStopVoiceCom, 0),
    KVR_DEFAULT_ROW(53, Quorvin_KvrNetSetVoiceComClientVolume, 0),
    KVR_DEFAULT_ROW(54, Quorvin_KvrNetSetVolume, 0),
    KVR_DEFAULT_ROW(55, Quorvin_KvrNetGetVolume, 0),
    KVR_DEFAULT_ROW(56, Quorvin_KvrNetPlayMixer, 0),
    KVR_DEFAULT_ROW(57, Quorvin_KvrNetCaptureImage, 0),
    KVR_DEFAULT_ROW(58, Quorvin_KvrNetStartSave, 0),
    KVR_DEFAULT_ROW(59, Quorvin_KvrNetStopSave, 0),
    KVR_DEFAULT_ROW(60, Quorvin_KvrNetGetDVRWorkState, 0),
    KVR_DEFAULT_ROW(61, Quorvin_KvrNetRemoteFormatDisk, 0),
    KVR_DEFAULT_ROW(62, Quorvin_KvrNetGetOnlineUserInfo, 0),
    KVR_DEFAULT_ROW(63, Quorvin_KvrNetDisconnectOnlineUser, 0),
    KVR_DEFAULT_ROW(64, Quorvin_KvrNetSetAlarmInput, 0),
    KVR_DEFAULT_ROW(65, Quorvin_KvrNetGetAlarmInput, 0),
    KVR_DEFAULT_ROW(66, Quorvin_KvrNetSetAlarmOutput, 0),
    KVR_DEFAULT_ROW(67, Quorvin_KvrNetGetAlarmOutput, 0),
    KVR_DEFAULT_ROW(68, Quorvin_KvrNetSetRecordControl, 0),
    KVR_DEFAULT_ROW(69, Quorvin_KvrNetGetRecordControl, 0),
    KVR_DEFAULT_ROW(70, Quorvin_KvrNetSetVideoEffect, 0),
    KVR_DEFAULT_ROW(71, Quorvin_KvrNetGetVideoEffect, 0),
    KVR_DEFAULT_ROW(72, Quorvin_KvrNetRemoteKeyControl, 0),
    KVR_DEFAULT_ROW(73, Quorvin_KvrNetRemoteRecControl, 0),
    KVR_DEFAULT_ROW(74, Quorvin_KvrNetRealPTZControl, 0),
    KVR_DEFAULT_ROW(75, Quorvin_KvrNetRealPTZControlWithSpeed, 0),
    KVR_DEFAULT_ROW(76, Quorvin_KvrNetRealPTZPreset, 0),
    KVR_DEFAULT_ROW(77, Quorvin_KvrNetRealPTZTrack, 0),
    KVR_DEFAULT_ROW(78, Quorvin_KvrNetPTZControl, 0),
    KVR_DEFAULT_ROW(79, Quorvin_KvrNetPTZControlWithSpeed, 0),
    KVR_DEFAULT_ROW(80, Quorvin_KvrNetPTZPreset, 0),
    KVR_DEFAULT_ROW(81, Quorvin_KvrNetPTZTrack, 0),
    KVR_DEFAULT_ROW(82, Quorvin_KvrNetFindFile, 0),
    KVR_DEFAULT_ROW(83, Quorvin_KvrNetFindNextFile, 0),
    KVR_DEFAULT_ROW(84, Quorvin_KvrNetFindFileClose, 0),
    KVR_DEFAULT_ROW(85, Quorvin_KvrNetPlayByFile, 0),
    KVR_DEFAULT_ROW(86, Quorvin_KvrNetPlayControl, 0),
    KVR_DEFAULT_ROW(87, Quorvin_KvrNetPlayDataCallBack, 0),
    KVR_DEFAULT_ROW(88, Quorvin_KvrNetPlayClose, 0),
    KVR_DEFAULT_ROW(89, Quorvin_KvrNetStreamDataPlay, 0),
    KVR_DEFAULT_ROW(90, Quorvin_KvrNetStreamDataInput, 0),
    KVR_DEFAULT_ROW(91, Quorvin_KvrNetStreamPlayClose, 0),
    KVR_DEFAULT_ROW(92, Quorvin_KvrNetGetFileByName, 0),
    KVR_DEFAULT_ROW(93, Quorvin_KvrNetStopGetFile, 0),
    KVR_DEFAULT_ROW(94, Quorvin_KvrNetGetFilePos, 0),
    KVR_DEFAULT_ROW(95, Quorvin_KvrNetFindLog, 0),
    KVR_DEFAULT_ROW(96, Quorvin_KvrNetFindNextLog, 0),
    KVR_DEFAULT_ROW(97, Quorvin_KvrNetFindLogClose, 0),
    KVR_DEFAULT_ROW(98, Quorvin_KvrNetUpgrade, 0),
    KVR_DEFAULT_ROW(99, Quorvin_KvrNetGetUpgradeState, 0),
    KVR_DEFAULT_ROW(100, Quorvin_KvrNetStopUpgrade, 0),
    KVR_DEFAULT_ROW(101, Quorvin_KvrNetRebootDevice, 0),
    KVR_DEFAULT_ROW(102, Quorvin_KvrNetShutdownDevice, 0),
    KVR_DEFAULT_ROW(103, Quorvin_KvrNetStartScanDevice, 0),
    KVR_DEFAULT_ROW(104, Quorvin_KvrNetStopScanDevice, 0),
    KVR_DEFAULT_ROW(105, Quorvin_KvrNetGetSdkVersion, 0),
    KVR_DEFAULT_ROW(106, Quorvin_KvrNetUpdateDevNetPara, 0),
    KVR_DEFAULT_ROW(107, Quorvin_KvrNetWifiSearch, 0),
    KVR_DEFAULT_ROW(108, Quorvin_KvrNetStopWifiSearch, 0),
    KVR_DEFAULT_ROW(109, Quorvin_KvrNetWifiConnect, 0),
    KVR_DEFAULT_ROW(110, Quorvin_KvrNetWifiStopConnect, 0),
    KVR_DEFAULT_ROW(111, Quorvin_KvrNet3GConnect, 0),
    KVR_DEFAULT_ROW(112, Quorvin_KvrNet3GStopConnect, 0),
    KVR_DEFAULT_ROW(113, Quorvin_KvrNetPPPOEConnect, 0),
    KVR_DEFAULT_ROW(114, Quorvin_KvrNetPPPOEStopConnect, 0),
    KVR_DEFAULT_ROW(115, Quorvin_KvrNetHardDiskFormat, 0),
    KVR_DEFAULT_ROW(116, Quorvin_KvrNetManualCapture, 0),
    KVR_DEFAULT_ROW(117, Quorvin_KvrNetDevPing, 0),
    KVR_DEFAULT_ROW(118, Quorvin_KvrNetReserved, 0),
    KVR_DEFAULT_ROW(119, Quorvin_KvrNetEmailTest, 0),
    KVR_DEFAULT_ROW(120, Quorvin_KvrNetUpdateRestore, 0),
    KVR_DEFAULT_ROW(121, Quorvin_KvrNetGetRemoteDevList, 0),
    KVR_DEFAULT_ROW(122, Quorvin_KvrNetGetMonthRecord, 0),
    KVR_DEFAULT_ROW(123, Quorvin_KvrNetCheckUserAcount, 0),
    KVR_DEFAULT_ROW(124, GetDDNS, 0),
    KVR_DEFAULT_ROW(125, GetDDNSProperty, 0),
    KVR_DEFAULT_ROW(126, GetNTP, 0),
    KVR_DEFAULT_ROW(127, IsSurportSubStream, 0),
};
// clang-format on

// Where a known class answers otherwise than the interface's default, with no library call.
struct ClassAnswer {
    const char* className;
    const char* operation;
    double answer;
    CountRule count;
};

const ClassAnswer kClassAnswers[] = {
    // New-generation recorders keep DDNS, DDNS-property and NTP tables.
    {"CQuorvinNewDev", "GetDDNS", 1, CountRule::Positive},
    {"CQuorvinNewDev", "GetDDNSProperty", 1, CountRule::Positive},
    {"CQuorvinNewDev", "GetNTP", 1, CountRule::Positive},
    {"CQuorvinNewDev", "IsSurportSubStream", 1, CountRule::Untouched},
    // The others have no tables and say so in the count.
    {"CQuorvinOldDev", "GetDDNS", 0, CountRule::Zero},
    {"CQuorvinOldDev", "GetDDNSProperty", 0, CountRule::Zero},
    {"CQuorvinOldDev", "GetNTP", 0, CountRule::Zero},
    {"CQuorvinOldDev", "IsSurportSubStream", 1, CountRule::Untouched},
    // The cloud plug-in converts and opens no files: no handle, not the default -1.
    {"CSkarnSdk", "Quorvin_KvrPlayConvertToAviFile", 0, CountRule::Untouched},
    {"CSkarnSdk", "Quorvin_KvrPlayGetConvertAviFilePos", 0, CountRule::Untouched},
    {"CSkarnSdk", "Quorvin_KvrPlayOpenFile", 0, CountRule::Untouched},
    {"CSkarnSdk", "GetDDNS", 0, CountRule::Zero},
    {"CSkarnSdk", "GetDDNSProperty", 0, CountRule::Zero},
    {"CSkarnSdk", "GetNTP", 0, CountRule::Zero},
    {"CSkarnSdk", "IsSurportSubStream", 1, CountRule::Untouched},
};

struct Expectation {
    double answer;
    CountRule count;
};

Expectation expectationFor(const std::string& className, const DefaultRow& row) {
    for (const ClassAnswer& known : kClassAnswers) {
        if (className == known.className && std::strcmp(row.name, known.operation) == 0) {
            return {known.answer, known.count};
        }
    }
    return {row.contractDefault, CountRule::Untouched};
}

bool countFollows(CountRule rule, long count) {
    switch (rule) {
    case CountRule::Zero:
        return count == 0;
    case CountRule::Positive:
        return count > 0;
    case CountRule::Untouched:
        break;
    }
    return count == NeutralArguments::kCount;
}

const char* countRuleText(CountRule rule) {
    switch (rule) {
    case CountRule::Zero:
        return ", count 0";
    case CountRule::Positive:
        return ", count above 0";
    case CountRule::Untouched:
        break;
    }
    return ", count untouched";
}

std::string valueText(const DefaultRow& row, double answer) {
    if (row.pointerResult) {
        return answer != 0 ? "not NULL" : "NULL";
    }
    return answerText(answer);
}

std::string answerWithCount(const DefaultRow& row, double answer, long count) {
    std::string text = valueText(row, answer);
    if (row.countArgument) {
        text += ", count " + std::to_string(count);
    }
    return text;
}

std::string expectedText(const DefaultRow& row, const Expectation& expected) {
    std::string text = valueText(row, expected.answer);
    if (row.countArgument) {
        text += countRuleText(expected.count);
    }
    return text;
}

std::vector<ProbeResult> checkDefault(const Probe& probe, ProbeContext& context,
                                      const DefaultRow& row) {
    std::string error;
    DevicePlugin* plugin = context.object(&error);
    if (plugin == nullptr) {
        return {probeResult(probe, Verdict::NotChecked, "", "", "no object: " + error)};
    }
    NeutralArguments arguments;
    const CallWindow window;
    const double answer = row.call(*plugin, arguments);
    const std::vector<LoggedCall> calls = window.calls();
    const std::string answered = answerWithCount(row, answer, arguments.count);
    if (!calls.empty()) {
        return {probeResult(probe, Verdict::Pass, answered, "the library's answer",
                            "reaches " + callsText(calls))};
    }
    const Expectation expected = expectationFor(context.className(), row);
    std::string fault;
    if ((row.pointerResult ? (answer != 0) != (expected.answer != 0) : answer != expected.answer) ||
        (row.countArgument && !countFollows(expected.count, arguments.count))) {
        fault = "answers otherwise with no library call";
    } else if (!arguments.recordsUntouched()) {
        fault = "wrote into a record or text it was given";
    }
    return {probeResult(probe, fault.empty() ? Verdict::Pass : Verdict::Fail, answered,
                        expectedText(row, expected), fault.empty() ? "no library call" : fault)};
}

} // namespace

void addDefaultAnswerProbes(std::vector<Probe>* probes) {
    for (const DefaultRow& row : kDefaultRows) {
        probes->push_back(
            {"default answer", row.name, [&row](const Probe& probe, ProbeContext& context) {
                 return checkDefault(probe, context, row);
             }});
    }
}
