/*
 * Turns a finished ConformanceReport into text for people or programs and decides whether the
 * plug-in passed. Both outputs take their counts from countOf and their judgement of the whole
 * from conforms, so the table and the JSON agree for the same report. Nothing is kept between
 * calls; each count walks the results again.
 */
#include "host/conformance/conformance_report.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "host/conformance/conformance_wire.h"
#include "host/table_printer.h"

namespace {

using Json = nlohmann::ordered_json;

size_t countOf(const ConformanceReport& report, Verdict verdict) {
    size_t count = 0;
    for (const ProbeResult& result : report.results) {
        count += result.verdict == verdict ? 1 : 0;
    }
    return count;
}

// An empty list gives the phrase for a plug-in that started none, so the heading still reads as a
// sentence; {"A", "B"} gives "A, B".
std::string joined(const std::vector<std::string>& texts) {
    std::string text;
    for (const std::string& part : texts) {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text.empty() ? "none of the stand-in libraries" : text;
}

// Faults stand out in the table.
const char* tableVerdict(Verdict verdict) {
    switch (verdict) {
    case Verdict::Fail:
        return "FAIL";
    case Verdict::Crash:
        return "CRASH";
    default:
        return verdictName(verdict);
    }
}

} // namespace

// These strings are also the wire and JSON form: readResult finds a verdict by comparing against
// them, so they must stay distinct.
const char* verdictName(Verdict verdict) {
    switch (verdict) {
    case Verdict::Pass:
        return "pass";
    case Verdict::Fail:
        return "fail";
    case Verdict::Crash:
        return "crash";
    case Verdict::NotChecked:
        break;
    }
    return "not checked";
}

// Checks that were not made do not count against the plug-in, and a report without results
// conforms.
bool conforms(const ConformanceReport& report) {
    return countOf(report, Verdict::Fail) == 0 && countOf(report, Verdict::Crash) == 0;
}

void printConformanceTable(const ConformanceReport& report) {
    std::printf("Plug-in %s: class %s, on %s\n\n", report.plugin.c_str(),
                report.className.empty() ? "(none made)" : report.className.c_str(),
                joined(report.libraries).c_str());
    TablePrinter table({"check", "operation", "verdict", "answer", "expected", "detail"});
    for (const ProbeResult& result : report.results) {
        table.addRow({result.group, result.operation, tableVerdict(result.verdict), result.answer,
                      result.expected, result.detail});
    }
    table.print();
    std::printf("\n%zu checks: %zu pass, %zu fail, %zu crash, %zu not checked: %s\n",
                report.results.size(), countOf(report, Verdict::Pass),
                countOf(report, Verdict::Fail), countOf(report, Verdict::Crash),
                countOf(report, Verdict::NotChecked),
                conforms(report) ? "conforms" : "does NOT conform");
}

std::string conformanceJson(const ConformanceReport& report) {
    Json results = Json::array();
    for (const ProbeResult& result : report.results) {
        // Going through resultLine gives each result the same members, in the same order, as on
        // the wire.
        results.push_back(Json::parse(resultLine(result)));
    }
    Json summary = Json::object();
    // A verdict that did not occur still gets its key, with 0.
    for (Verdict verdict : kAllVerdicts) {
        summary[verdictName(verdict)] = countOf(report, verdict);
    }
    const Json document = {{"plugin", report.plugin},
                           {"class", report.className},
                           {"libraries", report.libraries},
                           {"conforms", conforms(report)},
                           {"summary", summary},
                           {"results", results}};
    return document.dump(2) + "\n";
}
