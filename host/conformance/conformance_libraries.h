// The stand-in libraries as the conformance checks see them: through their control APIs, what
// a plug-in called and with what.
#pragma once

#include <string>
#include <vector>

enum class LibraryKind { Play, Net, Core };

struct StandinLibrary {
    const char* name; // "TavNetSdk"
    LibraryKind kind;
    int (*callCount)();
    const char* (*callName)(int call);
    long long (*callSequence)(int call);
    int (*callArgCount)(int call);
    long long (*callArg)(int call, int arg);
    double (*callArgReal)(int call, int arg); // nullptr for the cloud core
    int (*setResult)(const char* function, long long result);
    int (*setRealResult)(const char* function, double result); // nullptr for the cloud core
};

// All five, the device libraries first.
const std::vector<StandinLibrary>& standinLibraries();

// One call a library logged.
struct LoggedCall {
    const StandinLibrary* library;
    int index;
    long long sequence; // orders calls across libraries
    std::string function;
};

// The calls every stand-in logs from the moment it is made on.
class CallWindow {
public:
    CallWindow();
    // In the order they reached the libraries.
    std::vector<LoggedCall> calls() const;

private:
    std::vector<int> m_start; // each library's call count when the window opened
};

// "KvrNetLogin (TavNetSdk), KvrPlayPlay (TavPlaySdk)", or "no library call".
std::string callsText(const std::vector<LoggedCall>& calls);

// The names of the libraries that got calls, in the table's order.
std::vector<const StandinLibrary*> librariesCalled(const std::vector<LoggedCall>& calls);
