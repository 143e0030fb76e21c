// TavNetSdk functions outside the shared lists that the stand-in answers plainly.
#pragma once

// Lists functions once so that several expansions stay in step. Each row hands X a return type, a
// name, a parenthesised parameter list and the matching argument names in the same order.
// control.cpp expands the rows into its name table and net_functions.cpp into definitions, so a
// new row reaches both. A function with its own body belongs in the string list instead.
#define TAV_NET_STANDIN_PLAIN_CALLS(X)                                                             \
    X(int, KvrNetSetWindowMsg, (HWND window, unsigned int message), (window, message))             \
    X(int, KvrNetGetIPByDDNS,                                                                      \
      (char* server, unsigned int port, char* name, unsigned int nameLength, char* address),       \
      (server, port, name, nameLength, address))

// Functions with bodies of their own (net_functions.cpp, search_functions.cpp,
// maintenance_functions.cpp, common/config_functions.cpp).
#define TAV_NET_STANDIN_OWN_FUNCTIONS                                                              \
    "KvrNetStartup", "KvrNetCleanup", "KvrNetSetCallback", "KvrNetLogin", "KvrNetRealPlay",        \
        "KvrNetSetConfig", "KvrNetGetConfig", "KvrNetFindFile", "KvrNetFindNextFile",              \
        "KvrNetFindLog", "KvrNetFindNextLog", "KvrNetDevPing", "KvrNetEmailTest",                  \
        "KvrNetUpdateDevNetPara", "KvrNetManualCapture", "KvrNetHardDiskFormat",                   \
        "KvrNetWifiSearch", "KvrNetWifiConnect", "KvrNet3GConnect", "KvrNetPPPOEConnect"
