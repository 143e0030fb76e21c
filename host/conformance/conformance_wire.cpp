/*
 * Packs what the checking child reports into one-line JSON objects and unpacks them in the parent.
 * The writers build only the text after the tag; the readers share readJson, which hands the
 * parsed object to a lambda that fills the caller's variables. Members are found by name, so a
 * writer and its reader must spell them alike.
 */
#include "host/conformance/conformance_wire.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

Json resultJson(const ProbeResult& result) {
    return Json{{"group", result.group},
                {"operation", result.operation},
                {"verdict", verdictName(result.verdict)},
                {"answer", result.answer},
                {"expected", result.expected},
                {"detail", result.detail}};
}

void readResult(const Json& json, ProbeResult* result) {
    const std::string verdict = json.value("verdict", "");
    // A verdict that is missing or matches no known name reads as NotChecked, so it neither passes
    // nor fails the plug-in.
    result->verdict = Verdict::NotChecked;
    for (Verdict known : kAllVerdicts) {
        if (verdict == verdictName(known)) {
            result->verdict = known;
        }
    }
    result->group = json.value("group", "");
    result->operation = json.value("operation", "");
    result->answer = json.value("answer", "");
    result->expected = json.value("expected", "");
    result->detail = json.value("detail", "");
}

// A plug-in may write to stdout too, so a line is judged, never trusted: false for anything
// that is not an object of the expected members.
template <typename Read> bool readJson(const std::string& line, Read read) {
    // With false as the last argument, bad JSON yields a discarded value instead of an exception,
    // and is_object rejects it.
    const Json json = Json::parse(line, nullptr, false);
    if (!json.is_object()) {
        return false;
    }
    // value() throws on a member of the wrong type, at() on a missing one; members read before the
    // throw stay written.
    try {
        read(json);
    } catch (const Json::exception&) {
        return false;
    }
    return true;
}

} // namespace

std::string resultLine(const ProbeResult& result) {
    return resultJson(result).dump();
}

bool readResultLine(const std::string& line, ProbeResult* result) {
    return readJson(line, [&](const Json& json) { readResult(json, result); });
}

std::string beginLine(unsigned long check, const ProbeResult& begun) {
    return Json{{"check", check}, {"group", begun.group}, {"operation", begun.operation}}.dump();
}

bool readBeginLine(const std::string& line, unsigned long* check, ProbeResult* begun) {
    // The check number is required, since the parent restarts from it; a missing group or
    // operation reads as empty.
    return readJson(line, [&](const Json& json) {
        *check = json.at("check").get<unsigned long>();
        begun->group = json.value("group", "");
        begun->operation = json.value("operation", "");
    });
}

std::string aboutLine(const std::string& className, const std::vector<std::string>& libraries) {
    return Json{{"class", className}, {"libraries", libraries}}.dump();
}

bool readAboutLine(const std::string& line, ConformanceReport* report) {
    return readJson(line, [&](const Json& json) {
        report->className = json.value("class", "");
        report->libraries = json.value("libraries", std::vector<std::string>());
    });
}
