// Calls both network stand-ins answer alike, and the events their simulated recorders raise.
#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

#include "standins/common/library.h"
#include "standins/common/logged_args.h"

// The libraries' message numbers.
constexpr long kAlarmMessage = 4096;
constexpr long kCellularMessage = 4102;
constexpr long kWifiListMessage = 4103;

// How long after a request the simulated recorder reports its result.
constexpr std::chrono::milliseconds kRequestEventDelay(50);

// Texts a call was given are logged up to this length.
constexpr size_t kLoggedTextLimit = 256;

int answerStartup(Library& library);
// Also stops notifications: queued ones are dropped, running ones waited out, the function
// forgotten.
int answerCleanup(Library& library);
int answerSetCallback(Library& library, NotifyFunction function);
long answerLogin(Library& library, char* address, unsigned int port, char* user, char* password,
                 void* record, size_t recordSize);
// The preview request: three 32-bit words.
long answerRealPlay(Library& library, long login, const void* preview);
// A request whose record of `size` bytes is logged (when given) and that the world accepts.
int answerRequest(Library& library, const char* function, std::vector<LoggedArg> args,
                  const char* label, const void* record, size_t size);

// The next result of a search, written through `record` (`size` bytes): 1, or 0 when there is
// none. A result given is logged with the call as the record "found", as the caller got it.
int answerNextResult(Library& library, const char* function, long find, void* record, size_t size);

// A wifi search and a 3G connection of the world: 1 and the message shortly after, or 0 (and
// no message) when the handle names no session.
int reportWifiList(Library& library, long login);
int reportCellularStatus(Library& library, long login);

void raiseEventLater(Library& library, long handle, long number, std::vector<char> payload,
                     std::chrono::milliseconds delay);
