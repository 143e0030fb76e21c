/* The control API of the stand-in libraries: how tests and the host tool script a stand-in and
   see what it was called with. Every stand-in has the same functions under its own prefix
   (TavNetSdkCtl_, TavPlaySdkCtl_, KvrNetSdkCtl_, KvrPlaySdkCtl_), so all four live in one
   process; include the stand-in's own header (standins/tavnet/control.h, ...). SkarnCore's
   control API (standins/skarn/control.h) has the rows that fit a library without
   out-records or a notification function of that kind, and its own.

   C linkage, default calling convention. Calls are numbered from 0 in the order they reached
   the library; functions are named as the library exports them ("KvrNetLogin"); arguments and
   out-arguments are numbered from 0 in the function's parameter order.

   Reset            log, script and world back to how the library started (the world named by
                    KVR_WORLD, or the built-in one); queued notifications dropped, running ones
                    waited out; the registered notification function stays. A KVR_WORLD file
                    that cannot be read ends the process with status 1 when the first stand-in
                    starts, with one line on stderr naming the file (and the faulty line).
   LoadWorld        reads a world file (NULL: the built-in world); 1, or 0 with the reason on
                    stderr and the world unchanged. Loading ends every session.
   LoadWorldText    the same from the text of a world file.
   CallCount        calls logged so far.
   CallName         the function of call i, or NULL; the text lives as long as the library.
   CallSequence     where call i stands among the calls of every stand-in library of the
                    process (numbered from 1, increasing), or -1: orders calls across libraries.
   CallArgCount     arguments of call i, or -1.
   CallArg          argument a of call i: integers as their value (sign-extended when the
                    parameter is signed), pointers as their address, float and double as the
                    bits of the value as a double; 0 when there is no such argument.
   CallArgReal      argument a of call i as a double: a float is widened exactly, so
                    CallArgReal(i, a) == (double)the_float compares exactly; integers converted.
   CallRecordCount  records logged with call i (copies of what it was given, as it was then);
                    a search's next-result call that gives a result also logs the record it
                    handed back, as the caller got it, labelled "found".
   CallRecordLabel  label of record r of call i ("preview", "address", ...), or NULL.
   CallRecord       copies at most size bytes of the record labelled `label` of call i into
                    buffer; returns the record's size, or -1 when the call has no such record.
                    Texts are logged without terminator; a password only as "password", one
                    byte: 1 given, 0 not.
   FindLastCall     index of the last call of a function, or -1.
   CountCalls       calls of a function so far.
   DescribeCall     one line of text for call i, like snprintf: writes at most size bytes
                    (terminated when size > 0) and returns the line's full length.
   SetResult        the result of every later call of a function, until Reset: the world is
                    then not consulted for it. 0 when the library has no such function.
   SetRealResult    the same for a float result.
   SetOutBytes      bytes to write through pointer argument `arg` on every later call of a
                    function (after the world answered), never past the argument's size: the
                    record size, KvrNetGetConfig's size argument, or the pointed-to number.
   QueueResult      a result for one call only; queued answers are used before the standing
                    ones, oldest first. A scripted result is the whole answer: a write of
                    KvrNetSetConfig scripted 0 fails and stores nothing, a read of
                    KvrNetGetConfig scripted 0 fails and writes neither record nor count
                    (but for the out-bytes scripted with it).
   QueueOutBytes    adds bytes to the newest queued answer that no call has used yet (queue
                    its result first), or queues an answer with bytes only.
   RaiseNow         calls the registered notification function on this thread with (handle,
                    number, a copy of payloadSize bytes of payload or NULL, length); length is
                    handed on as given. 0 when no function is registered.
   RaiseLater       the same from the library's own thread after delayMs.
   RaiseAlarm       an alarm of the recorder behind a login, from the library's thread after
                    delayMs: number 4096; new generation: 100 bytes (16-bit type, 16-bit
                    channel, name and serial blocks, address, clock digits); old generation: 16
                    bytes (type, channel, login, sequence as 32-bit words). 0 for an unknown
                    login.
   WaitDelivered    waits until every notification raised so far has been delivered (or
                    dropped); 1, or 0 after timeoutMs. Never call it from a notification.
   HoldClock        with 1, stops the library's clock for what it raises later: each delay
                    then counts from the same moment, and nothing with a delay is delivered
                    until HoldClock(0) lets the clock run again (Reset does too). Delays then
                    decide the order alone, however slowly the caller raises them.
   KeepCallLog      with 0, calls are no longer logged (CallCount and the call sequence stand
                    still) until KeepCallLog(1) or Reset: a long run through the library keeps
                    its memory flat. Scripts, holds and the world answer as before.
   CallOwnExport    calls one of the library's own exported functions (KvrNetCheckEnv,
                    KvrPlayGetSdkVersion) from inside the library, and returns its result: a
                    library's calls to its own names must reach itself. */
#pragma once

#include <stddef.h>

#include "contract/vendor/export.h"
#include "standins/common/standin_errors.h"

// Every stand-in's rows, the cloud core's too. The world rows come apart from the others so a
// stand-in with more state than the shared core can wrap them.
#define KVR_STANDIN_WORLD_CONTROL_FUNCTIONS(X, P)                                                  \
    X(P, void, Reset, (void), (library))                                                           \
    X(P, int, LoadWorld, (const char* path), (library, path))                                      \
    X(P, int, LoadWorldText, (const char* text), (library, text))

#define KVR_STANDIN_SHARED_CONTROL_FUNCTIONS(X, P)                                                 \
    X(P, int, CallCount, (void), (library))                                                        \
    X(P, const char*, CallName, (int call), (library, call))                                       \
    X(P, long long, CallSequence, (int call), (library, call))                                     \
    X(P, int, CallArgCount, (int call), (library, call))                                           \
    X(P, long long, CallArg, (int call, int arg), (library, call, arg))                            \
    X(P, int, CallRecordCount, (int call), (library, call))                                        \
    X(P, const char*, CallRecordLabel, (int call, int record), (library, call, record))            \
    X(P, long, CallRecord, (int call, const char* label, void* buffer, size_t size),               \
      (library, call, label, buffer, size))                                                        \
    X(P, int, FindLastCall, (const char* function), (library, function))                           \
    X(P, int, CountCalls, (const char* function), (library, function))                             \
    X(P, size_t, DescribeCall, (int call, char* text, size_t size), (library, call, text, size))   \
    X(P, int, SetResult, (const char* function, long long result), (library, function, result))    \
    X(P, int, QueueResult, (const char* function, long long result), (library, function, result))  \
    X(P, int, WaitDelivered, (unsigned int timeoutMs), (library, timeoutMs))                       \
    X(P, void, HoldClock, (int hold), (library, hold))                                             \
    X(P, void, KeepCallLog, (int keep), (library, keep))

// The device libraries' own rows: floats, out-records, their notification function and alarms.
#define KVR_STANDIN_DEVICE_CONTROL_FUNCTIONS(X, P)                                                 \
    X(P, double, CallArgReal, (int call, int arg), (library, call, arg))                           \
    X(P, int, SetRealResult, (const char* function, double result), (library, function, result))   \
    X(P, int, SetOutBytes, (const char* function, int arg, const void* bytes, size_t size),        \
      (library, function, arg, bytes, size))                                                       \
    X(P, int, QueueOutBytes, (const char* function, int arg, const void* bytes, size_t size),      \
      (library, function, arg, bytes, size))                                                       \
    X(P, int, RaiseNow,                                                                            \
      (long handle, long number, const void* payload, size_t payloadSize, unsigned long length),   \
      (library, handle, number, payload, payloadSize, length))                                     \
    X(P, void, RaiseLater,                                                                         \
      (long handle, long number, const void* payload, size_t payloadSize, unsigned long length,    \
       unsigned int delayMs),                                                                      \
      (library, handle, number, payload, payloadSize, length, delayMs))                            \
    X(P, int, RaiseAlarm, (long login, int type, int channel, unsigned int delayMs),               \
      (library, login, type, channel, delayMs))                                                    \
    X(P, long long, CallOwnExport, (void), (library))

#define KVR_STANDIN_CONTROL_FUNCTIONS(X, P)                                                        \
    KVR_STANDIN_WORLD_CONTROL_FUNCTIONS(X, P)                                                      \
    KVR_STANDIN_SHARED_CONTROL_FUNCTIONS(X, P)                                                     \
    KVR_STANDIN_DEVICE_CONTROL_FUNCTIONS(X, P)

#if defined(KVR_BUILDING_SDK)
#define KVR_STANDIN_CONTROL_EXPORT KVR_DLL_EXPORT
#else
#define KVR_STANDIN_CONTROL_EXPORT
#endif

#if defined(__cplusplus)
#define KVR_STANDIN_CONTROL_LINKAGE extern "C" KVR_STANDIN_CONTROL_EXPORT
#else
#define KVR_STANDIN_CONTROL_LINKAGE extern KVR_STANDIN_CONTROL_EXPORT
#endif

/* One row as the declaration prefix_name. */
#define KVR_STANDIN_DECLARE_CONTROL(prefix, result, name, params, args)                            \
    KVR_STANDIN_CONTROL_LINKAGE result prefix##_##name params;
