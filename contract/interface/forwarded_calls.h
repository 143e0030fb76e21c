// The library functions that the device plug-ins forward to unchanged, one row per function:
//   X(result, name, (parameters), (arguments))
// The same rows declare the functions of the closed libraries, generate each adapter's
// one-line forwarding overrides (operation Quorvin_<name> calls <name>), and drive the test that
// checks every forwarded call against the libraries' call logs.
#pragma once

// Playback libraries (TavPlaySdk and KvrPlaySdk): operations 4 to 31, forwarded by both adapters.
#define KVR_PLAY_FORWARDED_CALLS(X)                                                                \
    X(long, KvrPlayConvertToAviFile, (char* sourceFile, char* aviFile), (sourceFile, aviFile))     \
    X(long, KvrPlayGetConvertAviFilePos, (long conversion), (conversion))                          \
    X(int, KvrPlayConvertAviFileClose, (long conversion), (conversion))                            \
    X(long, KvrPlayOpenFile, (char* file, HWND window), (file, window))                            \
    X(int, KvrPlayCloseFile, (long port), (port))                                                  \
    X(int, KvrPlayGetFileTime, (long port, long* fileTime), (port, fileTime))                      \
    X(int, KvrPlayGetFileFrames, (long port, long* frames), (port, frames))                        \
    X(int, KvrPlayGetFrameRate, (long port, float* frameRate), (port, frameRate))                  \
    X(int, KvrPlayGetPlayedFrames, (long port, long* frames), (port, frames))                      \
    X(int, KvrPlayGetPictureSize, (long port, long* width, long* height), (port, width, height))   \
    X(int, KvrPlayPalybackDraw,                                                                    \
      (long port, DrawCallBack draw, unsigned long value, unsigned long user),                     \
      (port, draw, value, user))                                                                   \
    X(int, KvrPlayFuncCallback, (long port, PlayFuncCallBack func, long user), (port, func, user)) \
    X(int, KvrPlayCompleteNotify, (long port, HWND window, unsigned int message, long value),      \
      (port, window, message, value))                                                              \
    X(int, KvrPlayPlay, (long port), (port))                                                       \
    X(int, KvrPlayPause, (long port), (port))                                                      \
    X(int, KvrPlayStop, (long port), (port))                                                       \
    X(int, KvrPlaySetPlayedTime, (long port, long playedTime), (port, playedTime))                 \
    X(int, KvrPlayGetPlayedTime, (long port, long* playedTime), (port, playedTime))                \
    X(int, KvrPlaySetPosition, (long port, float position), (port, position))                      \
    X(float, KvrPlayGetPosition, (long port), (port))                                              \
    X(int, KvrPlaySetRate, (long port, double rate), (port, rate))                                 \
    X(int, KvrPlayGetRate, (long port, double* rate), (port, rate))                                \
    X(int, KvrPlayStepPlay, (long port, unsigned long step), (port, step))                         \
    X(int, KvrPlayCaptureImage, (long port, char* file), (port, file))                             \
    X(int, KvrPlaySetVoice, (long port, long left, long right), (port, left, right))               \
    X(int, KvrPlayGetVoice, (long port, long* left, long* right), (port, left, right))             \
    X(int, KvrPlaySetRect, (long port, RECT* rect), (port, rect))                                  \
    X(unsigned long, KvrPlayGetSdkVersion, (), ())

// Network functions both network libraries have and both adapters forward unchanged.
#define KVR_NET_FORWARDED_CALLS(X)                                                                 \
    X(int, KvrNetCheckEnv, (), ())                                                                 \
    X(unsigned long, KvrNetGetLastError, (), ())                                                   \
    X(int, KvrNetConnectTimes, (unsigned long waitTime, unsigned long tryTimes),                   \
      (waitTime, tryTimes))                                                                        \
    X(int, KvrNetGenKeyFrame, (long handle, long channel), (handle, channel))                      \
    X(int, KvrNetRealDataCallBack,                                                                 \
      (long realPlay, StreamDataCallBack callback, unsigned long user),                            \
      (realPlay, callback, user))                                                                  \
    X(int, KvrNetStopRealPlay, (long realPlay), (realPlay))                                        \
    X(int, KvrNetSetPlayBuffer, (long handle, unsigned long frames), (handle, frames))             \
    X(int, KvrNetOpenSound, (long realPlay), (realPlay))                                           \
    X(int, KvrNetCloseSound, (long realPlay), (realPlay))                                          \
    X(long, KvrNetStartVoiceCom, (long login), (login))                                            \
    X(int, KvrNetStopVoiceCom, (long voice), (voice))                                              \
    X(int, KvrNetSetVoiceComClientVolume, (long voice, long volume), (voice, volume))              \
    X(int, KvrNetSetVolume, (long realPlay, long left, long right), (realPlay, left, right))       \
    X(int, KvrNetGetVolume, (long realPlay, long* left, long* right), (realPlay, left, right))     \
    X(int, KvrNetPlayMixer, (long handle, QUORVIN_KVR_NET_MIXER* mixer), (handle, mixer))          \
    X(int, KvrNetCaptureImage, (long handle, char* file), (handle, file))                          \
    X(int, KvrNetStartSave, (long handle, char* file), (handle, file))                             \
    X(int, KvrNetStopSave, (long handle), (handle))                                                \
    X(int, KvrNetSetVideoEffect,                                                                   \
      (long handle, unsigned long brightness, unsigned long contrast, unsigned long saturation,    \
       unsigned long hue),                                                                         \
      (handle, brightness, contrast, saturation, hue))                                             \
    X(int, KvrNetGetVideoEffect,                                                                   \
      (long handle, unsigned long* brightness, unsigned long* contrast, unsigned long* saturation, \
       unsigned long* hue),                                                                        \
      (handle, brightness, contrast, saturation, hue))                                             \
    X(int, KvrNetRealPTZControl, (long realPlay, unsigned long command, int stop),                 \
      (realPlay, command, stop))                                                                   \
    X(int, KvrNetPTZControl, (long handle, long channel, unsigned long command, int stop),         \
      (handle, channel, command, stop))                                                            \
    X(int, KvrNetPTZControlWithSpeed,                                                              \
      (long handle, long channel, unsigned long command, int stop, unsigned long speed),           \
      (handle, channel, command, stop, speed))                                                     \
    X(int, KvrNetPTZPreset,                                                                        \
      (long handle, long channel, unsigned long command, unsigned long preset),                    \
      (handle, channel, command, preset))                                                          \
    X(int, KvrNetPTZTrack, (long handle, long channel, unsigned long command),                     \
      (handle, channel, command))                                                                  \
    X(int, KvrNetFindFileClose, (long find), (find))                                               \
    X(long, KvrNetPlayByFile, (long login, char* fileName, HWND window),                           \
      (login, fileName, window))                                                                   \
    X(int, KvrNetPlayControl, (long playback, unsigned long command, long value),                  \
      (playback, command, value))                                                                  \
    X(int, KvrNetPlayDataCallBack,                                                                 \
      (long playback, StreamDataCallBack callback, unsigned long user),                            \
      (playback, callback, user))                                                                  \
    X(int, KvrNetPlayClose, (long playback), (playback))                                           \
    X(long, KvrNetStreamDataPlay, (HWND window, unsigned long mode), (window, mode))               \
    X(int, KvrNetStreamDataInput,                                                                  \
      (long streamPlay, unsigned char* data, unsigned long length, unsigned long value3,           \
       unsigned long value4),                                                                      \
      (streamPlay, data, length, value3, value4))                                                  \
    X(int, KvrNetStreamPlayClose, (long streamPlay), (streamPlay))                                 \
    X(long, KvrNetGetFileByName, (long login, char* fileName, char* savedFile),                    \
      (login, fileName, savedFile))                                                                \
    X(int, KvrNetStopGetFile, (long download), (download))                                         \
    X(long, KvrNetGetFilePos, (long download), (download))                                         \
    X(int, KvrNetFindLogClose, (long find), (find))                                                \
    X(long, KvrNetUpgrade, (long login, char* file), (login, file))                                \
    X(long, KvrNetGetUpgradeState, (long handle, long* state), (handle, state))                    \
    X(int, KvrNetStopUpgrade, (long upgrade), (upgrade))                                           \
    X(int, KvrNetRebootDevice, (long handle), (handle))                                            \
    X(int, KvrNetShutdownDevice, (long handle), (handle))                                          \
    X(unsigned long, KvrNetGetSdkVersion, (), ())

// Network functions only the new-generation library has; forwarded by freshdev alone.
#define TAV_NET_FORWARDED_CALLS(X)                                                                 \
    X(int, KvrNetLogout, (long login, int flag), (login, flag))                                    \
    X(int, KvrNetGenSubKeyFrame, (long handle, long channel), (handle, channel))                   \
    X(int, KvrNetEnlargeWin, (long handle, QUORVIN_KVR_NET_ENLARGEVIEW* view), (handle, view))     \
    X(int, KvrNetGetDVRWorkState, (long handle, QUORVIN_KVR_NET_WORKING_STATE* state),             \
      (handle, state))                                                                             \
    X(int, KvrNetRemoteFormatDisk, (long handle, long disk), (handle, disk))                       \
    X(int, KvrNetGetOnlineUserInfo, (long handle, QUORVIN_KVR_NET_ONLINE_USER* users),             \
      (handle, users))                                                                             \
    X(int, KvrNetDisconnectOnlineUser, (long handle, QUORVIN_KVR_NET_ONLINE_USER* user),           \
      (handle, user))                                                                              \
    X(int, KvrNetSetAlarmInput, (long handle, QUORVIN_KVR_NET_ALARM_INPUT* input),                 \
      (handle, input))                                                                             \
    X(int, KvrNetGetAlarmInput, (long handle, QUORVIN_KVR_NET_ALARM_INPUT* input),                 \
      (handle, input))                                                                             \
    X(int, KvrNetSetAlarmOutput, (long handle, QUORVIN_KVR_NET_ALARM_OUTPUT* output),              \
      (handle, output))                                                                            \
    X(int, KvrNetGetAlarmOutput, (long handle, QUORVIN_KVR_NET_ALARM_OUTPUT* output),              \
      (handle, output))                                                                            \
    X(int, KvrNetSetRecordControl, (long handle, QUORVIN_KVR_NET_RECORD_CONTROL* control),         \
      (handle, control))                                                                           \
    X(int, KvrNetGetRecordControl, (long handle, QUORVIN_KVR_NET_RECORD_CONTROL* control),         \
      (handle, control))                                                                           \
    X(int, KvrNetRemoteKeyControl, (long handle, long key), (handle, key))                         \
    X(int, KvrNetRemoteRecControl, (long handle, long channel, long start),                        \
      (handle, channel, start))                                                                    \
    X(int, KvrNetRealPTZControlWithSpeed,                                                          \
      (long realPlay, unsigned long command, int stop, unsigned long speed),                       \
      (realPlay, command, stop, speed))                                                            \
    X(int, KvrNetRealPTZPreset, (long realPlay, unsigned long command, unsigned long preset),      \
      (realPlay, command, preset))                                                                 \
    X(int, KvrNetRealPTZTrack, (long realPlay, unsigned long command, unsigned long track),        \
      (realPlay, command, track))                                                                  \
    X(int, KvrNetStartScanDevice, (ScanCallBack callback), (callback))                             \
    X(int, KvrNetStopScanDevice, (), ())                                                           \
    X(int, KvrNetStopWifiSearch, (long handle), (handle))                                          \
    X(int, KvrNetWifiStopConnect, (long handle), (handle))                                         \
    X(int, KvrNet3GStopConnect, (long handle), (handle))                                           \
    X(int, KvrNetPPPOEStopConnect, (long handle), (handle))                                        \
    X(int, KvrNetUpdateRestore, (long handle, unsigned long value), (handle, value))

// Declares a row as a function of a closed library.
#define KVR_DECLARE_LIBRARY_FUNCTION(result, name, params, args)                                   \
    SDK_API result SDK_CALL name params;

// Declares a row as an adapter's override of operation Quorvin_<name>.
#define KVR_DECLARE_FORWARDING_OVERRIDE(result, name, params, args)                                \
    result Quorvin_##name params override;
