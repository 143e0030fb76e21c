// What each control function does, on one library's state (see control_api.h).
#pragma once

#include <cstddef>

#include "standins/common/library.h"

void controlReset(Library& library);
int controlLoadWorld(Library& library, const char* path);
int controlLoadWorldText(Library& library, const char* text);
int controlCallCount(Library& library);
const char* controlCallName(Library& library, int call);
long long controlCallSequence(Library& library, int call);
int controlCallArgCount(Library& library, int call);
long long controlCallArg(Library& library, int call, int arg);
double controlCallArgReal(Library& library, int call, int arg);
int controlCallRecordCount(Library& library, int call);
const char* controlCallRecordLabel(Library& library, int call, int record);
long controlCallRecord(Library& library, int call, const char* label, void* buffer, size_t size);
int controlFindLastCall(Library& library, const char* function);
int controlCountCalls(Library& library, const char* function);
size_t controlDescribeCall(Library& library, int call, char* text, size_t size);
int controlSetResult(Library& library, const char* function, long long result);
int controlSetRealResult(Library& library, const char* function, double result);
int controlSetOutBytes(Library& library, const char* function, int arg, const void* bytes,
                       size_t size);
int controlQueueResult(Library& library, const char* function, long long result);
int controlQueueOutBytes(Library& library, const char* function, int arg, const void* bytes,
                         size_t size);
int controlRaiseNow(Library& library, long handle, long number, const void* payload,
                    size_t payloadSize, unsigned long length);
void controlRaiseLater(Library& library, long handle, long number, const void* payload,
                       size_t payloadSize, unsigned long length, unsigned int delayMs);
int controlRaiseAlarm(Library& library, long login, int type, int channel, unsigned int delayMs);
int controlWaitDelivered(Library& library, unsigned int timeoutMs);
void controlHoldClock(Library& library, int hold);
void controlKeepCallLog(Library& library, int keep);
int controlHoldNextCall(Library& library, const char* function, unsigned int timeoutMs);
int controlWaitHeld(Library& library, unsigned int timeoutMs);
// Each stand-in defines this one itself: it calls one of that library's own exported names.
long long controlCallOwnExport(Library& library);
