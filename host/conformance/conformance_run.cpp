// The parent's side of kvrhost conformance: the checks run in child processes of kvrhost, which
// report each check as it begins and ends, so a check that ends its process is named.
#include <cstdio>
#include <fstream>
#include <string>

#include "host/conformance/child_process.h"
#include "host/conformance/conformance_command.h"
#include "host/conformance/conformance_report.h"
#include "host/conformance/conformance_wire.h"
#include "host/plugin_argument.h"

namespace {

// After this many crashes the plug-in is hopeless and the remaining checks are not run.
const size_t kMostCrashes = 16;

// What one child process reported.
struct ChildRun {
    bool inCheck = false;      // a check began and has not ended
    unsigned long check = 0;   // the check that began last
    ProbeResult current;       // its group and operation
    unsigned long checked = 0; // checks ended
    bool done = false;         // the child went through to the last check
};

// The part of a line after `tag`, or nullptr when the line does not start with it.
const char* after(const std::string& line, const char* tag) {
    const std::string prefix = std::string(kWirePrefix) + tag;
    return line.compare(0, prefix.size(), prefix) == 0 ? line.c_str() + prefix.size() : nullptr;
}

void readLine(const std::string& line, ChildRun* run, ConformanceReport* report) {
    const char* text = nullptr;
    if ((text = after(line, kWireAbout)) != nullptr) {
        readAboutLine(text, report);
    } else if ((text = after(line, kWireBegin)) != nullptr) {
        ProbeResult begun;
        unsigned long check = 0;
        if (readBeginLine(text, &check, &begun)) {
            run->inCheck = true;
            run->check = check;
            run->current = begun;
        }
    } else if ((text = after(line, kWireResult)) != nullptr) {
        ProbeResult result;
        if (run->inCheck && readResultLine(text, &result)) {
            report->results.push_back(result);
        }
    } else if (after(line, kWireEnd) != nullptr) {
        run->inCheck = false;
        ++run->checked;
    } else if (after(line, kWireDone) != nullptr) {
        run->done = true;
    }
}

ProbeResult crashOf(const ProbeResult& check, int status) {
    ProbeResult crash = check;
    crash.verdict = Verdict::Crash;
    crash.answer = "ended the process";
    crash.expected = "returns";
    crash.detail = "the check's process ended with " + exitText(status);
    return crash;
}

ProbeResult stopped(const char* operation, const std::string& detail) {
    ProbeResult result;
    result.group = "run";
    result.operation = operation;
    result.verdict = Verdict::Crash;
    result.detail = detail;
    return result;
}

} // namespace

ConformanceReport checkConformance(const std::string& program, const std::string& path) {
    ConformanceReport report;
    report.plugin = path;
    unsigned long from = 0;
    size_t crashes = 0;
    for (;;) {
        ChildRun run;
        const int status =
            runChild(program, {kConformanceProbesCommand, path, "--from", std::to_string(from)},
                     [&](const std::string& line) { readLine(line, &run, &report); });
        if (run.done) {
            break;
        }
        if (status == -1) {
            report.results.push_back(stopped("start", "cannot run " + program));
            break;
        }
        if (!run.inCheck) {
            report.results.push_back(stopped("end", "the checks' process ended with " +
                                                        exitText(status) + " outside any check"));
            break;
        }
        report.results.push_back(crashOf(run.current, status));
        if (++crashes == kMostCrashes) {
            report.results.push_back(
                stopped("rest", "not run after " + std::to_string(crashes) + " crashes"));
            break;
        }
        from = run.check + 1;
    }
    return report;
}

int runConformance(const ConformanceArguments& arguments) {
    const ConformanceReport report =
        checkConformance(programPath(), pluginPath(arguments.plugin, arguments.pluginFolder));
    if (arguments.jsonFile == "-") {
        std::printf("%s", conformanceJson(report).c_str());
        return conforms(report) ? 0 : 1;
    }
    printConformanceTable(report);
    if (!arguments.jsonFile.empty()) {
        std::ofstream file(arguments.jsonFile, std::ios::binary);
        file << conformanceJson(report);
        if (!file) {
            std::fprintf(stderr, "kvrhost conformance: cannot write %s\n",
                         arguments.jsonFile.c_str());
            return 1;
        }
    }
    return conforms(report) ? 0 : 1;
}
