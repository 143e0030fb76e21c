// KvrNetSdk functions outside the shared lists that the stand-in answers plainly.
#pragma once

// Each entry is X(return type, name, (parameters), (arguments)). The parentheses keep a whole list
// together as one macro argument, and the arguments must repeat the parameter names in the same
// order. control.cpp expands the list into function names and net_functions.cpp into definitions,
// so a name listed here must not also have a body of its own or appear in
// KVR_OLD_STANDIN_OWN_FUNCTIONS. Every line but the last needs its backslash, and a // comment
// inside would swallow the entries after it.
#define KVR_OLD_STANDIN_PLAIN_CALLS(X)                                                             \
    X(int, KvrNetSetWindowMsg, (HWND window, unsigned int message), (window, message))             \
    X(int, KvrNetGetIPByDDNS,                                                                      \
      (char* server, unsigned int port, char* name, unsigned int nameLength, char* address),       \
      (server, port, name, nameLength, address))                                                   \
    X(int, KvrNetLogout, (long login), (login))                                                    \
    X(int, KvrNetFormatDisk, (long login, long disk), (login, disk))                               \
    X(int, KvrNetRealPTZControlWithSpeed,                                                          \
      (long realPlay, unsigned long command, int stop, unsigned long speed),                       \
      (realPlay, command, stop, speed))                                                            \
    X(int, KvrNetRealPTZPreset, (long realPlay, unsigned long command, unsigned long preset),      \
      (realPlay, command, preset))                                                                 \
    X(int, KvrNetRealPTZTrack, (long realPlay, unsigned long command), (realPlay, command))

// Functions with bodies of their own (net_functions.cpp, search_functions.cpp,
// common/config_functions.cpp).
#define KVR_OLD_STANDIN_OWN_FUNCTIONS                                                              \
    "KvrNetStartup", "KvrNetCleanup", "KvrNetSetCallback", "KvrNetLogin", "KvrNetRealPlay",        \
        "KvrNetSetConfig", "KvrNetGetConfig", "KvrNetFindFile", "KvrNetFindNextFile",              \
        "KvrNetFindLog", "KvrNetFindNextLog"
