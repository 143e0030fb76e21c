// CSkarnSdk: the device plug-in for cloud cameras reached through the peer-to-peer core
// SkarnCore. The core answers every request with an event on a thread of its own; the plug-in
// turns those into synchronous results and turns camera alarm pushes into host messages.
//
// Core events reach the most recently constructed object, whichever core raised them: one live
// object per process is the design. Synchronous requests of one object run one at a time, and
// each is judged only by the first answer of its own kind that arrived while it waited; a
// camera's reply must also name the device (and month) asked. Answers no request waits for are
// dropped.
//
// A host built with Microsoft's compiler allocates the object itself, with the size its compiler
// computes from this header: the class holds only plain members (no standard-library types).
#pragma once

#include <cstdint>

#include "contract/interface/device_plugin.h"
#include "contract/plugin_kit/plugin_factory.h"
// SKARN_API; the build writes this header into its include/ folder.
#include "skarn/skarn_export.h"

// One registered command pipe (skarn/pipe_registry.h).
struct DATAPIPE;

// The kinds of core answer a synchronous request waits for.
enum SkarnAnswer {
    kSkarnLoginAnswer,
    kSkarnCameraListAnswer,
    kSkarnPipeOpenAnswer,
    kSkarnMonthReply,
    kSkarnAccountReply,
    kSkarnAnswerKinds
};

class SKARN_API CSkarnSdk : public DevicePlugin {
public:
    CSkarnSdk();
    ~CSkarnSdk() override;
    CSkarnSdk(const CSkarnSdk&) = delete;
    CSkarnSdk& operator=(const CSkarnSdk&) = delete;

    // The event function of the core, reached through the process's active object. Uses only
    // the event code, the data and its length; returns 0.
    int Callback(long user, int event, int value1, int value2, const char* data, int length);

    // Opens a pipe to a camera: the handle, or -1 when the core does not confirm the open within
    // 10 seconds. `value` is not forwarded; `service` names the camera's service.
    long CreateDataPipe(const char* peerId, int value, const char* text, const char* service);
    // Releases the entry's pipe, then removes the entry from the registry, which frees it.
    void DestroyDataPipe(DATAPIPE* entry);
    void DataPipeSend(long pipe, const char* buffer, int length);
    // The same two as hosts declare them, texts not const; nothing given is changed.
    long CreateDataPipe(char* peerId, int value, char* text, char* service);
    void DataPipeSend(long pipe, char* buffer, int length);

    void fun1() override;
    void fun2() override;
    void Quorvin_KvrCleanUp() override;

    long Quorvin_KvrPlayConvertToAviFile(char* sourceFile, char* aviFile) override;
    long Quorvin_KvrPlayGetConvertAviFilePos(long conversion) override;
    long Quorvin_KvrPlayOpenFile(char* file, HWND window) override;
    float Quorvin_KvrPlayGetPosition(long port) override;

    unsigned long Quorvin_KvrNetGetLastError() override;
    int Quorvin_KvrNetSetCallback(MessageCallBack callback) override;

    // Sessions: a null host text logs in to the default server (KVR_SKARN_SERVER, see README)
    // on port 12000. A logout the core accepts ends the session; while one is open, a login
    // logs out first and fails when that logout fails.
    long Quorvin_KvrNetLogin(char* address, unsigned short port, char* user, char* password,
                             QUORVIN_KVR_NET_DEVICE_INFO* info) override;
    int Quorvin_KvrNetLogout(long login, int flag) override;
    long Quorvin_KvrNetRealPlay(long login, QUORVIN_KVR_NET_PREVIEW* preview) override;
    int Quorvin_KvrNetStopRealPlay(long realPlay) override;
    int Quorvin_KvrNetOpenSound(long realPlay) override;
    int Quorvin_KvrNetCloseSound(long realPlay) override;
    // The volume is the third argument; the second is not used.
    int Quorvin_KvrNetSetVolume(long realPlay, long left, long right) override;
    // The core keeps one level, 0 to 100: both out-arguments receive it. Out of range, or with
    // a null out-argument, neither is written and the result is 0.
    int Quorvin_KvrNetGetVolume(long realPlay, long* left, long* right) override;
    int Quorvin_KvrNetRealPTZControlWithSpeed(long realPlay, unsigned long command, int stop,
                                              unsigned long speed) override;
    // The text lives until the next list request.
    const char* Quorvin_KvrNetGetRemoteDevList() override;

    // Camera commands over the command pipe to the device. A device key longer than 19
    // characters, a user name longer than 8 or a password longer than 39 is refused (0).
    int Quorvin_KvrNetGetMonthRecord(QUORVIN_DEVICEINFO* device,
                                     QUORVIN_KVR_NET_MONTHRECORDINFO* record) override;
    int Quorvin_KvrNetCheckUserAcount(QUORVIN_DEVICEINFO* device, char* user,
                                      char* password) override;

    // No tables: the count becomes 0.
    const SDK_DDNS* GetDDNS(long& count) override;
    const SDK_DDNSPropety* GetDDNSProperty(long& count) override;
    const SDK_NTP* GetNTP(long& count) override;
    int IsSurportSubStream() override;

private:
    friend class SkarnRequest;      // the synchronous request pattern (skarn/request.h)
    friend struct SkarnDeliveries;  // counts core events running in the object
    friend struct ClassLayoutCheck; // a test holds these offsets against the DLL's

    // The command pipe to the device: the registered one, or a new one after every other pipe
    // was released; -1 when it cannot be opened.
    long AcquireCommandPipe(const QUORVIN_DEVICEINFO& device);
    // Hands an answer to the request of its kind that waits, and wakes it; false (dropped) when
    // none waits or it already has its answer.
    bool RecordAnswer(SkarnAnswer kind, uint32_t code);
    // Whether the request of this kind that waits may take this answer; a late answer of an
    // earlier request is dropped here.
    bool TakesAnswerLocked(SkarnAnswer kind);
    void TakeAnswerLocked(SkarnAnswer kind, uint32_t code);
    // Whether a reply names the device asked: its key field is that key, or empty.
    bool NamesAskedDeviceLocked(const char* reply) const;
    void HandleAccountReply(const char* data);
    void HandleMonthReply(const char* data);
    void HandleAlarmPush(const char* data);
    void HandlePipeMessage(const char* data, int length);

    // Shared with the core's threads: accessed atomically, or under replyLock.
    QUORVIN_KVR_NET_MONTHRECORDINFO replyRecord; // the last month reply (replyLock)
    MessageCallBack hostCallback;
    int32_t coreHandle;
    HANDLE requestEvent; // auto-reset: ends every synchronous wait
    uint32_t lastStatus; // the last recorded event code, or an account check's 0 / 0xFFFFFFFF
    const char* camListText;
    int32_t loggedIn;
    // Per kind, under replyLock: whether a request waits (skarn/request.h) and what the answer
    // it took carried.
    uint32_t answerWindow[kSkarnAnswerKinds];
    uint32_t answerCode[kSkarnAnswerKinds];
    // Per kind, under replyLock: a request timed out while its answer was still to come, so
    // the next answer of the kind is that one, late, and is dropped (skarn/request.h).
    uint32_t answerOwed[kSkarnAnswerKinds];
    // What the waiting camera command asked (replyLock): a terminated key, the year and month.
    char askedKey[20];
    uint32_t askedYear;
    uint32_t askedMonth;
    int32_t eventsInside;         // core events running in this object (SkarnDeliveries)
    CRITICAL_SECTION requestLock; // one synchronous request at a time
    CRITICAL_SECTION replyLock;
};

// Loading by path: the host resolves these by name, constructs through the factory and deletes
// the object through DevicePlugin's virtual destructor.
KVR_DECLARE_PLUGIN_FACTORY(SKARN_API)
