// The child's side of kvrhost conformance: runs the checks in order and reports each on stdout
// as it begins and ends, so that a crash names the check it happened in.
#include <cstdio>

#include "contract/interface/device_plugin.h"
#include "host/conformance/conformance_command.h"
#include "host/conformance/conformance_probe.h"
#include "host/conformance/conformance_wire.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace {

#if defined(_WIN32)
LONG WINAPI endWithTheException(EXCEPTION_POINTERS*) {
    return EXCEPTION_EXECUTE_HANDLER;
}
#endif

// A crash ends the process at once: no error box, no debugger waiting for a user.
void endProcessOnCrash() {
#if defined(_WIN32)
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    SetUnhandledExceptionFilter(endWithTheException);
#endif
}

// Every line leaves at once, so a crash loses none.
void writeLine(const char* tag, const std::string& text) {
    std::printf("%s%s%s\n", kWirePrefix, tag, text.c_str());
    std::fflush(stdout);
}

std::vector<Probe> allProbes() {
    std::vector<Probe> probes;
    addLifecycleProbes(&probes);
    addDefaultAnswerProbes(&probes);
    addNullRecordProbes(&probes);
    // Last: they script the libraries' answers.
    addForwardProbes(&probes);
    return probes;
}

} // namespace

ProbeResult probeResult(const Probe& probe, Verdict verdict, std::string answer,
                        std::string expected, std::string detail) {
    return {probe.group,       probe.operation,     verdict,
            std::move(answer), std::move(expected), std::move(detail)};
}

std::string answerText(double answer) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.10g", answer);
    return text;
}

DevicePlugin* ProbeContext::object(std::string* error) {
    if (m_loaded == nullptr) {
        const CallWindow construction;
        m_loaded = std::make_unique<LoadedPlugin>(m_path);
        m_started = librariesCalled(construction.calls());
        std::vector<std::string> names;
        for (const StandinLibrary* library : m_started) {
            names.push_back(library->name);
        }
        writeLine(kWireAbout, aboutLine(m_loaded->className(), names));
    }
    if (!m_loaded->ok()) {
        *error = m_loaded->error();
        return nullptr;
    }
    return &m_loaded->plugin();
}

const std::string& ProbeContext::className() const {
    static const std::string none;
    return m_loaded != nullptr ? m_loaded->className() : none;
}

const StandinLibrary* ProbeContext::started(LibraryKind kind) const {
    for (const StandinLibrary* library : m_started) {
        if (library->kind == kind) {
            return library;
        }
    }
    return nullptr;
}

int runConformanceProbes(const std::string& path, unsigned long from) {
    endProcessOnCrash();
    const std::vector<Probe> probes = allProbes();
    {
        // Destroyed before "done", so a crash in the shared object's deletion is reported.
        ProbeContext context(path);
        for (unsigned long i = from; i < probes.size(); ++i) {
            const Probe& probe = probes[i];
            writeLine(kWireBegin,
                      beginLine(i, probeResult(probe, Verdict::NotChecked, "", "", "")));
            for (const ProbeResult& result : probe.run(probe, context)) {
                writeLine(kWireResult, resultLine(result));
            }
            writeLine(kWireEnd, "");
        }
    }
    writeLine(kWireDone, "");
    return 0;
}
