// One conformance check as the child process runs it, and what the checks share.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/conformance/conformance_libraries.h"
#include "host/conformance/conformance_result.h"
#include "host/plugin_loader.h"

class DevicePlugin;

// The plug-in under check. The operation checks share one object, made on first use, as a host
// keeps one; the lifecycle checks make their own before it exists.
class ProbeContext {
public:
    explicit ProbeContext(std::string path) : m_path(std::move(path)) {}

    const std::string& path() const { return m_path; }

    // The shared object, or nullptr (with `error`) when the plug-in cannot be made.
    DevicePlugin* object(std::string* error);
    const std::string& className() const;

    // The stand-in library of that kind that the object started when it was made, or nullptr.
    const StandinLibrary* started(LibraryKind kind) const;

private:
    std::string m_path;
    std::unique_ptr<LoadedPlugin> m_loaded;
    std::vector<const StandinLibrary*> m_started;
};

struct Probe {
    const char* group;
    std::string operation;
    std::function<std::vector<ProbeResult>(const Probe&, ProbeContext&)> run;
};

// A result of a check of this probe.
ProbeResult probeResult(const Probe& probe, Verdict verdict, std::string answer,
                        std::string expected, std::string detail);

// The checks of each kind, in the order they run.
void addLifecycleProbes(std::vector<Probe>* probes);
void addDefaultAnswerProbes(std::vector<Probe>* probes);
void addNullRecordProbes(std::vector<Probe>* probes);
void addForwardProbes(std::vector<Probe>* probes);

// "-1", "0", "1.5": an answer as the report shows it.
std::string answerText(double answer);
