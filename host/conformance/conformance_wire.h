// The lines the checks' child process writes to stdout, one JSON object each after a tag:
//   @kvr about {...}   the plug-in's class and the stand-in libraries it started
//   @kvr begin {...}   a check begins (its number, group and operation)
//   @kvr result {...}  one result of that check
//   @kvr end           the check ended
//   @kvr done          every check ran
// Lines without the prefix are the plug-in's own and are ignored.
#pragma once

#include <string>
#include <vector>

#include "host/conformance/conformance_result.h"

constexpr const char* kWirePrefix = "@kvr ";
constexpr const char* kWireAbout = "about ";
constexpr const char* kWireBegin = "begin ";
constexpr const char* kWireResult = "result ";
constexpr const char* kWireEnd = "end";
constexpr const char* kWireDone = "done";

std::string resultLine(const ProbeResult& result);
bool readResultLine(const std::string& line, ProbeResult* result);

std::string beginLine(unsigned long check, const ProbeResult& begun);
bool readBeginLine(const std::string& line, unsigned long* check, ProbeResult* begun);

std::string aboutLine(const std::string& className, const std::vector<std::string>& libraries);
bool readAboutLine(const std::string& line, ConformanceReport* report);
