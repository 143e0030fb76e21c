/* The control API of the SkarnCore stand-in, the simulated peer-to-peer cloud service:
   SkarnCoreCtl_Reset, SkarnCoreCtl_CallCount, ...

   Shared with the other stand-ins (standins/common/control_api.h says what each does): Reset,
   LoadWorld, LoadWorldText, CallCount, CallName, CallSequence, CallArgCount, CallArg,
   CallRecordCount, CallRecordLabel, CallRecord, FindLastCall, CountCalls, DescribeCall,
   SetResult, QueueResult, WaitDelivered. For this library:

   Reset            also ends every login, live view and pipe, sets the answer delay back to
                    20 ms and drops queued answers. Instances and their event functions stay;
                    instance handles are never handed out twice, even across a Reset.
   LoadWorld,
   LoadWorldText    also end every login, live view and pipe.
   CallRecord       the records of each function, by label: SKC_Login "server", "token",
                    "user", "version" (texts) and "password" (presence only, as every
                    stand-in logs a password); SKC_StartPlay "text", "option";
                    SKC_CreateDataPipe "peer", "text", "service"; SKC_DataPipeSend "message"
                    (the bytes sent, within the length given). Texts are logged up to 256
                    characters.
   SetResult,
   QueueResult      a scripted result is the whole answer: the simulated service is not
                    consulted, so no event follows and no queued answer is used up.
   WaitDelivered    waits for the events of every instance.

   The service's own functions:

   SetAnswerDelay   how long after a call the service answers it (20 ms until Reset).
   QueueAnswer      the next call of `function` that the service answers (SKC_Login,
                    SKC_GetCamList, SKC_CreateDataPipe, SKC_DataPipeSend) answers with event
                    `eventCode` after delayMs instead of what the world says; 0: no answer at
                    all. The event carries what the world's answer would have carried (the
                    camera list, a camera's reply), or no data when the world has none. The
                    code also decides the outcome: a login is logged in only when answered
                    65537, a pipe is open only when answered 86019. Queued answers of one
                    function are used oldest first; 1, or 0 for any other function.
   RaiseEvent       event `code` of instance `core` from the service's thread after delayMs:
                    `length` bytes of `data` copied (none when data is NULL or length is not
                    positive; an empty copy still has an address), `length` handed on as given.
                    1, or 0 for an unknown instance.
   PushAlarm        an alarm that the camera `key` pushes over the open pipe to it, from the
                    service's thread after delayMs, as event 20481: an 88-byte message, the key
                    at 0 (at most 19 characters, the rest zero), 0x30014 at 20, 1 at 28, 48 at
                    36, and the 48 bytes of body48 at 40 (zeros when NULL). 1, or 0 unless a
                    pipe to that camera is open on that instance.
   LastInstance     the instance handle most recently created, or 0 before the first.

   Events reach the function of SKC_SetCallback as (user, code, 0, 0, data, length), always on
   the service's thread, never inside the call that caused them. */
#pragma once

#include "standins/common/control_api.h"

KVR_STANDIN_WORLD_CONTROL_FUNCTIONS(KVR_STANDIN_DECLARE_CONTROL, SkarnCoreCtl)
KVR_STANDIN_SHARED_CONTROL_FUNCTIONS(KVR_STANDIN_DECLARE_CONTROL, SkarnCoreCtl)

KVR_STANDIN_CONTROL_LINKAGE void SkarnCoreCtl_SetAnswerDelay(unsigned int delayMs);
KVR_STANDIN_CONTROL_LINKAGE int SkarnCoreCtl_QueueAnswer(const char* function, int eventCode,
                                                         unsigned int delayMs);
KVR_STANDIN_CONTROL_LINKAGE int SkarnCoreCtl_RaiseEvent(int core, int code, const void* data,
                                                        int length, unsigned int delayMs);
KVR_STANDIN_CONTROL_LINKAGE int SkarnCoreCtl_PushAlarm(int core, const char* key,
                                                       const void* body48, unsigned int delayMs);
KVR_STANDIN_CONTROL_LINKAGE int SkarnCoreCtl_LastInstance(void);
