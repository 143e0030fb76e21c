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
   RunInside        the next call of `function` (any SKC_ function) runs action(context) on
                    the caller's thread once it is logged, before it answers: a caller held
                    inside the library, while the action raises what it needs. Actions queued
                    for one function are used oldest first; Reset drops them. 1, or 0 for a
                    null function or action.
   LastInstance     the instance handle most recently created, or 0 before the first.

   What the simulated service answers, when the script says nothing: the result, then the
   event that follows after the answer delay. Events reach the function of SKC_SetCallback as
   (user, code, 0, 0, data, length), always on the service's thread, never inside the call
   that caused them; an instance without a function gets none.

   SKC_Create           a new instance handle (from 1)
   SKC_SetCallback      0
   SKC_Login            a login handle; then 65537 when server, port, user and password match
                        the world's [cloud], else 65538
   SKC_Logout           0 while logged in, else 1; no event
   SKC_GetCamList       0; then 69636 with the camera list, one line "key;peer;name\n" per
                        camera and a NUL, the length counting the NUL; the text stays valid
                        until the instance's next list request, or its release
   SKC_StartPlay        a live-view handle when `text` is a camera's peer, else -1
   SKC_StopPlay         0 for a live view of the instance, else 1
   SKC_PlayerSetAudioState,
   SKC_PlayerSetVolume  0, or 1 for an unknown live view or a volume outside 0..100
   SKC_PlayerGetVolume  the level (50 to start), or -1 for an unknown live view
   SKC_PTZCtrl          0; the call log is all it leaves
   SKC_CreateDataPipe   a pipe handle; then 86019 when the peer is a camera's and the service
                        "IPCCMP", else 86020 and the pipe carries nothing. The kind and flags
                        are only logged.
   SKC_ReleaseDataPipe  0 for a pipe of the instance, else 1
   SKC_DataPipeSend     0 on an open pipe, else -1; the camera answers a month query (command
                        0x90006, at least 48 bytes) with an 80-byte reply and an account check
                        (0x20129, at least 88 bytes) with a 40-byte reply, each as event
                        20481; anything else gets no answer. A reply has the camera's key at
                        0, the command at 20, 1 at 28, its payload length at 36 (40, 0). The
                        month reply's payload is the year and month asked, then 32 bytes,
                        byte d-1 = 1 when the world has recordings on day d. The account
                        reply's word at 32 is 0 when the user (8-byte field at 40) and
                        password (40-byte field at 48) match an account of that camera, else 1
   SKC_Release          0; no event of the instance runs or starts after it returned
   An unknown instance gets -1 (SKC_Logout 1, SKC_PTZCtrl 0) and no event. */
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
typedef void (*SkarnInsideAction)(void* context);
KVR_STANDIN_CONTROL_LINKAGE int SkarnCoreCtl_RunInside(const char* function,
                                                       SkarnInsideAction action, void* context);
KVR_STANDIN_CONTROL_LINKAGE int SkarnCoreCtl_LastInstance(void);
