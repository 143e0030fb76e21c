// One stand-in library's state: its call log, script, notifications and simulated device.
// Each stand-in carries its own copy of this core and defines standinLibrary() once.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "standins/common/call_hold.h"
#include "standins/common/call_log.h"
#include "standins/common/device.h"
#include "standins/common/notifier.h"
#include "standins/common/script.h"

class Library {
public:
    // `functions`: every function the library exports, so the script refuses a misspelt name.
    // A plain array, so no library's own file builds standard containers of its own (their
    // code would be exported with the library's names).
    Library(const char* name, Generation generation, const char* const* functions, size_t count);
    // Ends the library's thread first: a delivery may call back into any part of the library.
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    const char* const name;
    CallLog log;
    Script script;
    Notifier notifier;
    Device device;
    CallHold hold;

    bool hasFunction(const std::string& function) const;
    // Log, script and world back to how the library started; queued notifications dropped.
    void reset();
    // A world file, or the built-in world for nullptr; false (and a message on stderr) leaves
    // the world as it was.
    bool loadWorldFile(const char* path);
    bool loadWorldText(const std::string& text, const std::string& origin);

private:
    const std::vector<std::string> functions_;
};

// The library this copy of the core belongs to.
Library& standinLibrary();

// Appends the call to the log and returns what the script says about it; `index`, when given,
// receives where the call stands in the log. A call the hold is armed for waits here.
Answer beginCall(Library& library, CallRecord call, size_t* index = nullptr);

// The answer of a call the script says nothing about and the world does not simulate: the
// library's state for the few functions that report it, else a new handle for functions that
// return one (long), else success. A logout or a search's close also ends what its first
// argument names.
int64_t defaultAnswer(Library& library, const char* function, const std::vector<LoggedArg>& args,
                      bool returnsHandle);
