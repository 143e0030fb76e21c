// DevicePlugin: the one interface the host calls on every device plug-in.
//
// The host is built separately and calls each operation by its position, so the order below,
// the parameter lists and the result types are a binary contract: never reorder, insert or
// remove an operation. The destructor comes first.
//
// On Windows the contract is the C++ ABI of Microsoft's compiler, which a host may be built with
// (Microsoft's compiler, clang in its mode, or mingw-w64 GCC):
// - The vtable starts with ONE destructor entry, the scalar deleting destructor (thiscall, one
//   flags word: bit 0 set frees the object after destroying it; returns the object), followed
//   by operations 1 to 127. GCC gives a virtual destructor two entries, so where GCC builds for
//   Windows, position 0 is declared as that function and GCC's own destructor pair comes after
//   position 127, where no host looks. `delete` through a DevicePlugin* works from either kind
//   of host.
// - Plug-in objects live on the process heap, whichever side allocates or frees them, so a host
//   and a plug-in with different C runtimes may each delete what the other created.
// - Member functions are thiscall, as both compilers make them by default.
//
// Who owns what crosses this interface:
// - The host owns every record and buffer it passes, for the duration of the call only.
// - Memory an operation returns belongs to the plug-in and is never freed by the host:
//   the GetDDNS, GetDDNSProperty and GetNTP tables live until the plug-in object is destroyed;
//   the camera-list text of Quorvin_KvrNetGetRemoteDevList lives until the next list request.
// - Message payloads handed to the MessageCallBack live only until the callback returns.
//
// Results: operations that start something return a long handle; operations that do something
// return an int, non-zero for success and 0 for failure or for an unsupported operation; the
// code of the last failure comes from Quorvin_KvrNetGetLastError.
//
// Every body here is the default a plug-in keeps when it does not implement the operation:
// nothing, 0, or NULL, except -1 from operations 4, 5 and 7 and 0.0 from operation 23. The
// defaults touch none of their arguments.
#pragma once

#include <cstddef>

#include "contract/interface/callbacks.h"
#include "contract/interface/config_records.h"
#include "contract/interface/host_records.h"
#include "platform/win32.h"

// The default bodies name their parameters for the reader and use none of them.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#endif

#if defined(__MINGW32__)
#define KVR_DESTRUCTOR_AFTER_OPERATIONS 1
#else
#define KVR_DESTRUCTOR_AFTER_OPERATIONS 0
#endif

// Laid out by hand as a table: an operation a line where it fits, its number beside it.
// clang-format off
class DevicePlugin {
public:
    DevicePlugin() = default;
#if KVR_DESTRUCTOR_AFTER_OPERATIONS
    // 0: the scalar deleting destructor of Microsoft's ABI, for hosts built with that compiler;
    // GCC-built hosts simply delete the object.
    virtual DevicePlugin* ScalarDeletingDestructor(unsigned int flags);
#else
    virtual ~DevicePlugin() {} // 0
#endif
#if defined(_WIN32)
    // On the process heap, whichever module allocates or frees.
    static void* operator new(size_t size) noexcept;
    static void operator delete(void* memory) noexcept;
#endif

    virtual void fun1() {}               // 1
    virtual void fun2() {}               // 2
    virtual void Quorvin_KvrCleanUp() {} // 3

    // Local playback of recorded files.
    virtual long Quorvin_KvrPlayConvertToAviFile(char* sourceFile, char* aviFile) {
        return -1;
    }                                                                                  // 4
    virtual long Quorvin_KvrPlayGetConvertAviFilePos(long conversion) { return -1; }   // 5
    virtual int Quorvin_KvrPlayConvertAviFileClose(long conversion) { return 0; }      // 6
    virtual long Quorvin_KvrPlayOpenFile(char* file, HWND window) { return -1; }       // 7
    virtual int Quorvin_KvrPlayCloseFile(long port) { return 0; }                      // 8
    virtual int Quorvin_KvrPlayGetFileTime(long port, long* fileTime) { return 0; }    // 9
    virtual int Quorvin_KvrPlayGetFileFrames(long port, long* frames) { return 0; }    // 10
    virtual int Quorvin_KvrPlayGetFrameRate(long port, float* frameRate) { return 0; } // 11
    virtual int Quorvin_KvrPlayGetPlayedFrames(long port, long* frames) { return 0; }  // 12
    virtual int Quorvin_KvrPlayGetPictureSize(long port, long* width, long* height) {  // 13
        return 0;
    }
    virtual int Quorvin_KvrPlayPalybackDraw(long port, DrawCallBack draw, unsigned long value, // 14
                                            unsigned long user) {
        return 0;
    }
    virtual int Quorvin_KvrPlayFuncCallback(long port, PlayFuncCallBack func, long user) { // 15
        return 0;
    }
    virtual int Quorvin_KvrPlayCompleteNotify(long port, HWND window, unsigned int message, // 16
                                              long value) {
        return 0;
    }
    virtual int Quorvin_KvrPlayPlay(long port) { return 0; }                              // 17
    virtual int Quorvin_KvrPlayPause(long port) { return 0; }                             // 18
    virtual int Quorvin_KvrPlayStop(long port) { return 0; }                              // 19
    virtual int Quorvin_KvrPlaySetPlayedTime(long port, long playedTime) { return 0; }    // 20
    virtual int Quorvin_KvrPlayGetPlayedTime(long port, long* playedTime) { return 0; }   // 21
    virtual int Quorvin_KvrPlaySetPosition(long port, float position) { return 0; }       // 22
    virtual float Quorvin_KvrPlayGetPosition(long port) { return 0.0f; }                  // 23
    virtual int Quorvin_KvrPlaySetRate(long port, double rate) { return 0; }              // 24
    virtual int Quorvin_KvrPlayGetRate(long port, double* rate) { return 0; }             // 25
    virtual int Quorvin_KvrPlayStepPlay(long port, unsigned long step) { return 0; }      // 26
    virtual int Quorvin_KvrPlayCaptureImage(long port, char* file) { return 0; }          // 27
    virtual int Quorvin_KvrPlaySetVoice(long port, long left, long right) { return 0; }   // 28
    virtual int Quorvin_KvrPlayGetVoice(long port, long* left, long* right) { return 0; } // 29
    virtual int Quorvin_KvrPlaySetRect(long port, RECT* rect) { return 0; }               // 30
    virtual unsigned long Quorvin_KvrPlayGetSdkVersion() { return 0; }                    // 31

    // Network side: environment, errors, messages, login and configuration.
    virtual int Quorvin_KvrNetCheckEnv() { return 0; }                                       // 32
    virtual unsigned long Quorvin_KvrNetGetLastError() { return 0; }                         // 33
    virtual int Quorvin_KvrNetConnectTimes(unsigned long waitTime, unsigned long tryTimes) { // 34
        return 0;
    }
    virtual int Quorvin_KvrNetSetWindowMsg(HWND window, unsigned int message) { return 0; } // 35
    virtual int Quorvin_KvrNetSetCallback(MessageCallBack callback) { return 0; }           // 36
    virtual int Quorvin_KvrNetGetIPByDDNS(char* server, unsigned short port, char* name,    // 37
                                          unsigned short nameLength, char* address) {
        return 0;
    }
    virtual long Quorvin_KvrNetLogin(char* address, unsigned short port, char* user, // 38
                                     char* password, QUORVIN_KVR_NET_DEVICE_INFO* info) {
        return 0;
    }
    virtual int Quorvin_KvrNetLogout(long login, int flag) { return 0; }                 // 39
    virtual int Quorvin_KvrNetSetConfig(long login, unsigned long command, long channel, // 40
                                        void* record, unsigned long length) {
        return 0;
    }
    virtual int Quorvin_KvrNetGetConfig(long login, unsigned long command, long channel, // 41
                                        void* record, unsigned long length,
                                        unsigned long* returned) {
        return 0;
    }

    // Live view, sound and voice talk.
    virtual int Quorvin_KvrNetGenKeyFrame(long handle, long channel) { return 0; }      // 42
    virtual int Quorvin_KvrNetGenSubKeyFrame(long handle, long channel) { return 0; }   // 43
    virtual long Quorvin_KvrNetRealPlay(long login, QUORVIN_KVR_NET_PREVIEW* preview) { // 44
        return 0;
    }
    virtual int Quorvin_KvrNetRealDataCallBack(long realPlay, StreamDataCallBack callback, // 45
                                               unsigned long user) {
        return 0;
    }
    virtual int Quorvin_KvrNetStopRealPlay(long realPlay) { return 0; }                    // 46
    virtual int Quorvin_KvrNetEnlargeWin(long handle, QUORVIN_KVR_NET_ENLARGEVIEW* view) { // 47
        return 0;
    }
    virtual int Quorvin_KvrNetSetPlayBuffer(long handle, unsigned long frames) { return 0; } // 48
    virtual int Quorvin_KvrNetOpenSound(long realPlay) { return 0; }                         // 49
    virtual int Quorvin_KvrNetCloseSound(long realPlay) { return 0; }                        // 50
    virtual long Quorvin_KvrNetStartVoiceCom(long login) { return 0; }                       // 51
    virtual int Quorvin_KvrNetStopVoiceCom(long voice) { return 0; }                         // 52
    virtual int Quorvin_KvrNetSetVoiceComClientVolume(long voice, long volume) {             // 53
        return 0;
    }
    virtual int Quorvin_KvrNetSetVolume(long realPlay, long left, long right) { return 0; }   // 54
    virtual int Quorvin_KvrNetGetVolume(long realPlay, long* left, long* right) { return 0; } // 55
    virtual int Quorvin_KvrNetPlayMixer(long handle, QUORVIN_KVR_NET_MIXER* mixer) {          // 56
        return 0;
    }
    virtual int Quorvin_KvrNetCaptureImage(long handle, char* file) { return 0; } // 57
    virtual int Quorvin_KvrNetStartSave(long handle, char* file) { return 0; }    // 58
    virtual int Quorvin_KvrNetStopSave(long handle) { return 0; }                 // 59

    // Device state, users, alarms and recording control.
    virtual int Quorvin_KvrNetGetDVRWorkState(long handle,
                                              QUORVIN_KVR_NET_WORKING_STATE* state) { // 60
        return 0;
    }
    virtual int Quorvin_KvrNetRemoteFormatDisk(long handle, long disk) { return 0; } // 61
    virtual int Quorvin_KvrNetGetOnlineUserInfo(long handle,
                                                QUORVIN_KVR_NET_ONLINE_USER* users) { // 62
        return 0;
    }
    virtual int Quorvin_KvrNetDisconnectOnlineUser(long handle, // 63
                                                   QUORVIN_KVR_NET_ONLINE_USER* user) {
        return 0;
    }
    virtual int Quorvin_KvrNetSetAlarmInput(long handle, QUORVIN_KVR_NET_ALARM_INPUT* input) { // 64
        return 0;
    }
    virtual int Quorvin_KvrNetGetAlarmInput(long handle, QUORVIN_KVR_NET_ALARM_INPUT* input) { // 65
        return 0;
    }
    virtual int Quorvin_KvrNetSetAlarmOutput(long handle,
                                             QUORVIN_KVR_NET_ALARM_OUTPUT* output) { // 66
        return 0;
    }
    virtual int Quorvin_KvrNetGetAlarmOutput(long handle,
                                             QUORVIN_KVR_NET_ALARM_OUTPUT* output) { // 67
        return 0;
    }
    virtual int Quorvin_KvrNetSetRecordControl(long handle, // 68
                                               QUORVIN_KVR_NET_RECORD_CONTROL* control) {
        return 0;
    }
    virtual int Quorvin_KvrNetGetRecordControl(long handle, // 69
                                               QUORVIN_KVR_NET_RECORD_CONTROL* control) {
        return 0;
    }
    virtual int Quorvin_KvrNetSetVideoEffect(long handle, unsigned long brightness, // 70
                                             unsigned long contrast, unsigned long saturation,
                                             unsigned long hue) {
        return 0;
    }
    virtual int Quorvin_KvrNetGetVideoEffect(long handle, unsigned long* brightness, // 71
                                             unsigned long* contrast, unsigned long* saturation,
                                             unsigned long* hue) {
        return 0;
    }
    virtual int Quorvin_KvrNetRemoteKeyControl(long handle, long key) { return 0; } // 72
    virtual int Quorvin_KvrNetRemoteRecControl(long handle, long channel, long start) {
        return 0;
    } // 73

    // PTZ, on a real-play handle or on a login handle and channel.
    virtual int Quorvin_KvrNetRealPTZControl(long realPlay, unsigned long command, int stop) { // 74
        return 0;
    }
    virtual int Quorvin_KvrNetRealPTZControlWithSpeed(long realPlay, unsigned long command, // 75
                                                      int stop, unsigned long speed) {
        return 0;
    }
    virtual int Quorvin_KvrNetRealPTZPreset(long realPlay, unsigned long command, // 76
                                            unsigned long preset) {
        return 0;
    }
    virtual int Quorvin_KvrNetRealPTZTrack(long realPlay, unsigned long command, // 77
                                           unsigned long track) {
        return 0;
    }
    virtual int Quorvin_KvrNetPTZControl(long handle, long channel, unsigned long command, // 78
                                         int stop) {
        return 0;
    }
    virtual int Quorvin_KvrNetPTZControlWithSpeed(long handle, long channel, // 79
                                                  unsigned long command, int stop,
                                                  unsigned long speed) {
        return 0;
    }
    virtual int Quorvin_KvrNetPTZPreset(long handle, long channel, unsigned long command, // 80
                                        unsigned long preset) {
        return 0;
    }
    virtual int Quorvin_KvrNetPTZTrack(long handle, long channel, unsigned long command) { // 81
        return 0;
    }

    // Recordings: search, remote playback, streaming and download.
    virtual long Quorvin_KvrNetFindFile(long login, long channel, unsigned long fileType, // 82
                                        int flag, QUORVIN_KVR_NET_DATE_TIME* start,
                                        QUORVIN_KVR_NET_DATE_TIME* end) {
        return 0;
    }
    virtual int Quorvin_KvrNetFindNextFile(long find, QUORVIN_KVR_NET_FILE* file) {
        return 0;
    }                                                                                // 83
    virtual int Quorvin_KvrNetFindFileClose(long find) { return 0; }                 // 84
    virtual long Quorvin_KvrNetPlayByFile(long login, char* fileName, HWND window) { // 85
        return 0;
    }
    virtual int Quorvin_KvrNetPlayControl(long playback, unsigned long command, long value) { // 86
        return 0;
    }
    virtual int Quorvin_KvrNetPlayDataCallBack(long playback, StreamDataCallBack callback, // 87
                                               unsigned long user) {
        return 0;
    }
    virtual int Quorvin_KvrNetPlayClose(long playback) { return 0; }                         // 88
    virtual long Quorvin_KvrNetStreamDataPlay(HWND window, unsigned long mode) { return 0; } // 89
    virtual int Quorvin_KvrNetStreamDataInput(long streamPlay, unsigned char* data,          // 90
                                              unsigned long length, unsigned long value3,
                                              unsigned long value4) {
        return 0;
    }
    virtual int Quorvin_KvrNetStreamPlayClose(long streamPlay) { return 0; }                // 91
    virtual long Quorvin_KvrNetGetFileByName(long login, char* fileName, char* savedFile) { // 92
        return 0;
    }
    virtual int Quorvin_KvrNetStopGetFile(long download) { return 0; } // 93
    virtual long Quorvin_KvrNetGetFilePos(long download) { return 0; } // 94

    // Logs.
    virtual long Quorvin_KvrNetFindLog(long login, unsigned long type, // 95
                                       QUORVIN_KVR_NET_DATE_TIME* start,
                                       QUORVIN_KVR_NET_DATE_TIME* end) {
        return 0;
    }
    virtual int Quorvin_KvrNetFindNextLog(long find, QUORVIN_KVR_NET_LOG* log) { return 0; } // 96
    virtual int Quorvin_KvrNetFindLogClose(long find) { return 0; }                          // 97

    // Device maintenance.
    virtual long Quorvin_KvrNetUpgrade(long login, char* file) { return 0; }           // 98
    virtual long Quorvin_KvrNetGetUpgradeState(long handle, long* state) { return 0; } // 99
    virtual int Quorvin_KvrNetStopUpgrade(long upgrade) { return 0; }                  // 100
    virtual int Quorvin_KvrNetRebootDevice(long handle) { return 0; }                  // 101
    virtual int Quorvin_KvrNetShutdownDevice(long handle) { return 0; }                // 102
    virtual int Quorvin_KvrNetStartScanDevice(ScanCallBack callback) { return 0; }     // 103
    virtual int Quorvin_KvrNetStopScanDevice() { return 0; }                           // 104
    virtual unsigned long Quorvin_KvrNetGetSdkVersion() { return 0; }                  // 105
    virtual int Quorvin_KvrNetUpdateDevNetPara(QUORVIN_KVR_NET_UPDATEDEV_INFO* info) { // 106
        return 0;
    }
    virtual int Quorvin_KvrNetWifiSearch(long handle, ResultCallBack result) { return 0; }   // 107
    virtual int Quorvin_KvrNetStopWifiSearch(long handle) { return 0; }                      // 108
    virtual int Quorvin_KvrNetWifiConnect(long handle, QUORVIN_KVR_NET_WIFI_PARM_INFO* wifi, // 109
                                          ResultCallBack result) {
        return 0;
    }
    virtual int Quorvin_KvrNetWifiStopConnect(long handle) { return 0; } // 110
    virtual int Quorvin_KvrNet3GConnect(long handle,
                                        QUORVIN_KVR_NET_WIRELESS3GCONFIG* config, // 111
                                        ResultCallBack result) {
        return 0;
    }
    virtual int Quorvin_KvrNet3GStopConnect(long handle) { return 0; }                        // 112
    virtual int Quorvin_KvrNetPPPOEConnect(long handle, QUORVIN_KVR_NET_PPPOE_CONFIG* config, // 113
                                           ResultCallBack result) {
        return 0;
    }
    virtual int Quorvin_KvrNetPPPOEStopConnect(long handle) { return 0; }                 // 114
    virtual int Quorvin_KvrNetHardDiskFormat(long handle, QUORVIN_KVR_NET_HARDDISK* disk, // 115
                                             ResultCallBack result) {
        return 0;
    }
    virtual int Quorvin_KvrNetManualCapture(long handle, // 116
                                            QUORVIN_KVR_NET_MANUAL_CAPTURE_INFO* capture,
                                            int value) {
        return 0;
    }
    virtual int Quorvin_KvrNetDevPing(long handle, QUORVIN_KVR_NET_PING_INFO* ping, // 117
                                      ResultCallBack result) {
        return 0;
    }
    virtual int Quorvin_KvrNetReserved(uint32_t value) { return 0; } // 118: holds its place only
    virtual int Quorvin_KvrNetEmailTest(long handle, QUORVIN_KVR_NET_EMAIL_CONFIG* email, // 119
                                        ResultCallBack result) {
        return 0;
    }
    virtual int Quorvin_KvrNetUpdateRestore(long handle, unsigned long value) { return 0; } // 120

    // Cloud cameras.
    // The returned text belongs to the peer-to-peer core and lives until the next list request.
    virtual const char* Quorvin_KvrNetGetRemoteDevList() { return nullptr; } // 121
    virtual int Quorvin_KvrNetGetMonthRecord(QUORVIN_DEVICEINFO* device,     // 122
                                             QUORVIN_KVR_NET_MONTHRECORDINFO* month) {
        return 0;
    }
    virtual int Quorvin_KvrNetCheckUserAcount(QUORVIN_DEVICEINFO* device, char* user, // 123
                                              char* password) {
        return 0;
    }

    // Provider tables. The returned rows belong to the plug-in object and live until it is
    // destroyed. The defaults leave the count unwritten.
    virtual const SDK_DDNS* GetDDNS(long& count) { return nullptr; }                // 124
    virtual const SDK_DDNSPropety* GetDDNSProperty(long& count) { return nullptr; } // 125
    virtual const SDK_NTP* GetNTP(long& count) { return nullptr; }                  // 126
    virtual int IsSurportSubStream() { return 0; }                                  // 127
#if KVR_DESTRUCTOR_AFTER_OPERATIONS
    // GCC's complete and deleting destructors, past the contract's 128 positions.
    virtual ~DevicePlugin() {}
#endif
};
// clang-format on

#if KVR_DESTRUCTOR_AFTER_OPERATIONS
inline DevicePlugin* DevicePlugin::ScalarDeletingDestructor(unsigned int flags) {
    this->~DevicePlugin(); // virtual: runs the adapter's destructor
    if ((flags & 1) != 0) {
        operator delete(this);
    }
    return this;
}
#endif

#if defined(_WIN32)
inline void* DevicePlugin::operator new(size_t size) noexcept {
    return HeapAlloc(GetProcessHeap(), 0, size);
}

inline void DevicePlugin::operator delete(void* memory) noexcept {
    HeapFree(GetProcessHeap(), 0, memory);
}
#endif

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
