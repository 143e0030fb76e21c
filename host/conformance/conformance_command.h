// kvrhost conformance: checks any DevicePlugin library against the contract.
#pragma once

#include <string>

#include "host/conformance/conformance_result.h"

struct ConformanceArguments {
    std::string plugin;       // a name or a path
    std::string pluginFolder; // where a plug-in given by name is
    std::string jsonFile;     // empty: the table only; "-": JSON on stdout instead of the table
};

// The hidden command that runs the checks in a child process.
constexpr const char* kConformanceProbesCommand = "conformance-probes";

// Runs the checks and prints the report; 0 when the plug-in conforms, 1 when not.
int runConformance(const ConformanceArguments& arguments);

// Runs the checks of the plug-in at `path` in child processes of `program` (kvrhost), one
// after another; a check that ends its process is reported as a crash and the next child
// goes on after it.
ConformanceReport checkConformance(const std::string& program, const std::string& path);

// The child's side: runs the checks from number `from` on, writing each result to stdout.
int runConformanceProbes(const std::string& path, unsigned long from);
