#include "host/conformance/conformance_libraries.h"

#include <algorithm>

#include "standins/kvrnet/control.h"
#include "standins/kvrplay/control.h"
#include "standins/skarn/control.h"
#include "standins/tavnet/control.h"
#include "standins/tavplay/control.h"

#define KVR_CONFORMANCE_STANDIN(prefix, label, kind, real, setReal)                                \
    StandinLibrary {                                                                               \
        label, kind, prefix##_CallCount, prefix##_CallName, prefix##_CallSequence,                 \
            prefix##_CallArgCount, prefix##_CallArg, real, prefix##_SetResult, setReal             \
    }
#define KVR_CONFORMANCE_DEVICE(prefix, label, kind)                                                \
    KVR_CONFORMANCE_STANDIN(prefix, label, kind, prefix##_CallArgReal, prefix##_SetRealResult)

const std::vector<StandinLibrary>& standinLibraries() {
    static const std::vector<StandinLibrary> libraries = {
        KVR_CONFORMANCE_DEVICE(TavPlaySdkCtl, "TavPlaySdk", LibraryKind::Play),
        KVR_CONFORMANCE_DEVICE(TavNetSdkCtl, "TavNetSdk", LibraryKind::Net),
        KVR_CONFORMANCE_DEVICE(KvrPlaySdkCtl, "KvrPlaySdk", LibraryKind::Play),
        KVR_CONFORMANCE_DEVICE(KvrNetSdkCtl, "KvrNetSdk", LibraryKind::Net),
        KVR_CONFORMANCE_STANDIN(SkarnCoreCtl, "SkarnCore", LibraryKind::Core, nullptr, nullptr),
    };
    return libraries;
}

CallWindow::CallWindow() {
    for (const StandinLibrary& library : standinLibraries()) {
        m_start.push_back(library.callCount());
    }
}

std::vector<LoggedCall> CallWindow::calls() const {
    std::vector<LoggedCall> calls;
    const std::vector<StandinLibrary>& libraries = standinLibraries();
    for (size_t i = 0; i < libraries.size(); ++i) {
        const int count = libraries[i].callCount();
        for (int call = m_start[i]; call < count; ++call) {
            const char* name = libraries[i].callName(call);
            calls.push_back({&libraries[i], call, libraries[i].callSequence(call),
                             name != nullptr ? name : "?"});
        }
    }
    std::sort(calls.begin(), calls.end(),
              [](const LoggedCall& a, const LoggedCall& b) { return a.sequence < b.sequence; });
    return calls;
}

std::string callsText(const std::vector<LoggedCall>& calls) {
    std::string text;
    for (const LoggedCall& call : calls) {
        text += (text.empty() ? "" : ", ") + call.function + " (" + call.library->name + ")";
    }
    return text.empty() ? "no library call" : text;
}

std::vector<const StandinLibrary*> librariesCalled(const std::vector<LoggedCall>& calls) {
    std::vector<const StandinLibrary*> called;
    for (const StandinLibrary& library : standinLibraries()) {
        for (const LoggedCall& call : calls) {
            if (call.library == &library) {
                called.push_back(&library);
                break;
            }
        }
    }
    return called;
}
