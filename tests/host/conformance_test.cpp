// kvrhost conformance, run as kvrhost runs it (each check in a child kvrhost): our three
// plug-ins conform, and a plug-in built to break the contract has each of its faults reported,
// the crash among them, with every check after the crash still run.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>

#include "host/conformance/conformance_command.h"
#include "host/conformance/conformance_report.h"
#include "host/plugin_loader.h"

namespace {

using Check = std::pair<std::string, std::string>; // group, operation

ConformanceReport reportOn(const std::string& plugin) {
    const std::string folder = programDirectory();
    return checkConformance(folder + "/" + KVRHOST_FILE, folder + "/" + pluginFileName(plugin));
}

// Every check whose verdict is not a pass, with its verdict.
std::map<Check, Verdict> findings(const ConformanceReport& report) {
    std::map<Check, Verdict> found;
    for (const ProbeResult& result : report.results) {
        if (result.verdict != Verdict::Pass) {
            found[{result.group, result.operation}] = result.verdict;
        }
    }
    return found;
}

// The checks of a group whose verdict is not a pass.
std::map<Check, Verdict> findingsOutside(const ConformanceReport& report, const char* group) {
    std::map<Check, Verdict> found = findings(report);
    for (auto it = found.begin(); it != found.end();) {
        it = it->first.first == group ? found.erase(it) : std::next(it);
    }
    return found;
}

size_t checksOf(const ConformanceReport& report, const std::string& group) {
    size_t count = 0;
    for (const ProbeResult& result : report.results) {
        count += result.group == group ? 1 : 0;
    }
    return count;
}

std::string printed(const std::map<Check, Verdict>& found) {
    std::string text;
    for (const auto& [check, verdict] : found) {
        text += check.first + " / " + check.second + ": " + verdictName(verdict) + "\n";
    }
    return text;
}

} // namespace

void PrintTo(Verdict verdict, std::ostream* out) {
    *out << verdictName(verdict);
}

TEST(Conformance, OurPluginsConformAndAreCheckedWhereTheyCanBe) {
    struct Case {
        const char* plugin;
        const char* className;
        std::vector<std::string> libraries;
    };
    const Case cases[] = {
        {"freshdev", "CQuorvinNewDev", {"TavPlaySdk", "TavNetSdk"}},
        {"legacydev", "CQuorvinOldDev", {"KvrPlaySdk", "KvrNetSdk"}},
        {"skarn", "CSkarnSdk", {"SkarnCore"}},
    };
    for (const Case& plugin : cases) {
        const ConformanceReport report = reportOn(plugin.plugin);
        EXPECT_TRUE(conforms(report)) << plugin.plugin << "\n" << printed(findings(report));
        EXPECT_EQ(report.className, plugin.className);
        EXPECT_EQ(report.libraries, plugin.libraries) << plugin.plugin;
        EXPECT_GT(checksOf(report, "null record"), 0u);
        EXPECT_EQ(checksOf(report, "lifecycle"), 4u);
    }
    // Every forward of the new-generation plug-in is checked; the old generation lacks the new
    // library's own functions, and the cloud plug-in sits on no recorder library at all.
    EXPECT_TRUE(findings(reportOn("freshdev")).empty());
    EXPECT_TRUE(findingsOutside(reportOn("legacydev"), "forward").empty());
    EXPECT_TRUE(findingsOutside(reportOn("skarn"), "forward").empty());
}

TEST(Conformance, ReportsEachFaultOfABrokenPluginAndGoesOnAfterItsCrash) {
    const ConformanceReport report = reportOn("brokendev");
    EXPECT_FALSE(conforms(report));
    EXPECT_EQ(report.className, "CBrokenDev");
    const std::map<Check, Verdict> expected = {
        {{"default answer", "Quorvin_KvrNetReserved"}, Verdict::Fail},
        {{"default answer", "GetDDNS"}, Verdict::Fail},
        // Answering 1 with no library call is a wrong default too.
        {{"default answer", "Quorvin_KvrNetStopRealPlay"}, Verdict::Fail},
        {{"forward", "Quorvin_KvrNetStopRealPlay"}, Verdict::Fail},
        {{"null record", "Quorvin_KvrNetFindNextLog: log"}, Verdict::Crash},
    };
    EXPECT_EQ(findings(report), expected) << printed(findings(report));
    // The same checks as for a plug-in that conforms: none lost to the crash.
    EXPECT_EQ(report.results.size(), reportOn("freshdev").results.size());
}

TEST(Conformance, ALibraryThatIsNoPluginFailsConstruction) {
    const std::string folder = programDirectory();
    const ConformanceReport report =
        checkConformance(folder + "/" + KVRHOST_FILE, folder + "/" + pluginFileName("TavNetSdk"));
    ASSERT_FALSE(report.results.empty());
    EXPECT_EQ(report.results.front().operation, "construction and deletion");
    EXPECT_EQ(report.results.front().verdict, Verdict::Fail);
    EXPECT_FALSE(conforms(report));
    EXPECT_EQ(findings(report).count({"run", "end"}), 0u) << printed(findings(report));
}

TEST(Conformance, JsonCarriesEveryResultAndTheSummary) {
    const ConformanceReport report = reportOn("brokendev");
    const nlohmann::json json = nlohmann::json::parse(conformanceJson(report));
    EXPECT_EQ(json["class"], "CBrokenDev");
    EXPECT_EQ(json["conforms"], false);
    EXPECT_EQ(json["summary"]["crash"], 1);
    EXPECT_EQ(json["summary"]["fail"], 4);
    ASSERT_EQ(json["results"].size(), report.results.size());
    const nlohmann::json& first = json["results"][0];
    EXPECT_TRUE(first.contains("group") && first.contains("operation") &&
                first.contains("verdict") && first.contains("detail"));
}
