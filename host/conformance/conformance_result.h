// What kvrhost conformance found: one result per check, as the report shows them.
#pragma once

#include <string>
#include <vector>

enum class Verdict {
    Pass,
    Fail,
    Crash,      // the plug-in ended the process during the check
    NotChecked, // the check needs what this plug-in does not offer (the stand-in libraries)
};

struct ProbeResult {
    std::string group;     // "lifecycle", "default answer", "forward", "null record"
    std::string operation; // "Quorvin_KvrNetStopRealPlay", "construction"
    Verdict verdict = Verdict::NotChecked;
    std::string answer;   // what the plug-in answered or did
    std::string expected; // what the contract asks
    std::string detail;   // why the verdict
};

struct ConformanceReport {
    std::string plugin;                 // the path checked
    std::string className;              // as the plug-in names it; empty when it could not be made
    std::vector<std::string> libraries; // the stand-in libraries it started
    std::vector<ProbeResult> results;
};

constexpr Verdict kAllVerdicts[] = {Verdict::Pass, Verdict::Fail, Verdict::Crash,
                                    Verdict::NotChecked};

// "pass", "fail", "crash", "not checked".
const char* verdictName(Verdict verdict);

// True when no check failed or crashed.
bool conforms(const ConformanceReport& report);
