// Construction, Quorvin_KvrCleanUp and deletion: which libraries a plug-in starts and stops,
// and in which order. A recorder plug-in starts its playback library, then its network library,
// and stops them the other way round, at Quorvin_KvrCleanUp and again at deletion, whether or
// not the clean-up ran; a cloud plug-in creates one core instance and releases it at deletion.
#include <memory>

#include "contract/interface/device_plugin.h"
#include "host/conformance/conformance_probe.h"

namespace {

// A library function a step of the lifecycle calls, exactly once.
struct LibraryStep {
    LibraryKind kind;
    const char* function;
};

struct LifecycleContract {
    const char* family;
    std::vector<LibraryKind> startedKinds; // a plug-in that starts one of these is of this family
    std::vector<LibraryStep> construction;
    std::vector<LibraryStep> cleanUp;
    std::vector<LibraryStep> deletion;
};

const LifecycleContract kLifecycles[] = {
    {"recorder plug-in",
     {LibraryKind::Play, LibraryKind::Net},
     {{LibraryKind::Play, "KvrPlayStartup"}, {LibraryKind::Net, "KvrNetStartup"}},
     {{LibraryKind::Net, "KvrNetCleanup"}, {LibraryKind::Play, "KvrPlayCleanup"}},
     {{LibraryKind::Net, "KvrNetCleanup"}, {LibraryKind::Play, "KvrPlayCleanup"}}},
    {"cloud plug-in",
     {LibraryKind::Core},
     {{LibraryKind::Core, "SKC_Create"}},
     {},
     {{LibraryKind::Core, "SKC_Release"}}},
};

const LifecycleContract* lifecycleOf(const std::vector<LoggedCall>& construction) {
    for (const LifecycleContract& contract : kLifecycles) {
        for (const LoggedCall& call : construction) {
            for (LibraryKind kind : contract.startedKinds) {
                if (call.library->kind == kind) {
                    return &contract;
                }
            }
        }
    }
    return nullptr;
}

std::string stepsText(const std::vector<LibraryStep>& steps) {
    std::string text;
    for (const LibraryStep& step : steps) {
        text += (text.empty() ? "" : ", then ") + std::string(step.function);
    }
    return text.empty() ? "no library call" : text + (steps.size() > 1 ? ", once each" : ", once");
}

// The calls of the steps' functions, in the order they came.
std::vector<LoggedCall> stepCalls(const std::vector<LibraryStep>& steps,
                                  const std::vector<LoggedCall>& calls) {
    std::vector<LoggedCall> found;
    for (const LoggedCall& call : calls) {
        for (const LibraryStep& step : steps) {
            if (call.library->kind == step.kind && call.function == step.function) {
                found.push_back(call);
            }
        }
    }
    return found;
}

bool followsSteps(const std::vector<LibraryStep>& steps, const std::vector<LoggedCall>& calls) {
    const std::vector<LoggedCall> found = stepCalls(steps, calls);
    if (steps.empty()) {
        return calls.empty();
    }
    if (found.size() != steps.size()) {
        return false;
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        if (found[i].function != steps[i].function) {
            return false;
        }
    }
    return true;
}

ProbeResult stepResult(const Probe& probe, const char* operation,
                       const std::vector<LibraryStep>& steps, const std::vector<LoggedCall>& calls,
                       const LifecycleContract& contract) {
    ProbeResult result =
        probeResult(probe, followsSteps(steps, calls) ? Verdict::Pass : Verdict::Fail,
                    callsText(steps.empty() ? calls : stepCalls(steps, calls)), stepsText(steps),
                    std::string("as a ") + contract.family);
    result.operation = operation;
    return result;
}

ProbeResult notSeen(const Probe& probe, const char* operation) {
    ProbeResult result = probeResult(probe, Verdict::NotChecked, "", "",
                                     "it starts none of the stand-in libraries, so the order "
                                     "of its library calls cannot be seen");
    result.operation = operation;
    return result;
}

// Makes the object, then deletes it.
std::vector<ProbeResult> constructAndDelete(const Probe& probe, ProbeContext& context) {
    const CallWindow construction;
    auto loaded = std::make_unique<LoadedPlugin>(context.path());
    if (!loaded->ok()) {
        return {probeResult(probe, Verdict::Fail, loaded->error(), "a plug-in object",
                            "CreateDevicePlugin and DevicePluginClassName are exported and "
                            "make the object")};
    }
    const std::vector<LoggedCall> started = construction.calls();
    const CallWindow deletion;
    loaded.reset();
    const LifecycleContract* contract = lifecycleOf(started);
    if (contract == nullptr) {
        return {notSeen(probe, "construction"), notSeen(probe, "deletion")};
    }
    return {stepResult(probe, "construction", contract->construction, started, *contract),
            stepResult(probe, "deletion", contract->deletion, deletion.calls(), *contract)};
}

// Makes the object, cleans up, then deletes it: the libraries stop again at deletion.
std::vector<ProbeResult> cleanUpThenDelete(const Probe& probe, ProbeContext& context) {
    const CallWindow construction;
    auto loaded = std::make_unique<LoadedPlugin>(context.path());
    if (!loaded->ok()) {
        return {probeResult(probe, Verdict::NotChecked, "", "", "the object cannot be made")};
    }
    const LifecycleContract* contract = lifecycleOf(construction.calls());
    const CallWindow cleanUp;
    loaded->plugin().Quorvin_KvrCleanUp();
    const std::vector<LoggedCall> cleanUpCalls = cleanUp.calls();
    const CallWindow deletion;
    loaded.reset();
    if (contract == nullptr) {
        return {notSeen(probe, "Quorvin_KvrCleanUp"),
                notSeen(probe, "deletion after Quorvin_KvrCleanUp")};
    }
    return {stepResult(probe, "Quorvin_KvrCleanUp", contract->cleanUp, cleanUpCalls, *contract),
            stepResult(probe, "deletion after Quorvin_KvrCleanUp", contract->deletion,
                       deletion.calls(), *contract)};
}

} // namespace

void addLifecycleProbes(std::vector<Probe>* probes) {
    probes->push_back({"lifecycle", "construction and deletion", constructAndDelete});
    probes->push_back({"lifecycle", "Quorvin_KvrCleanUp, then deletion", cleanUpThenDelete});
}
