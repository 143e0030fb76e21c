// SkarnCore, the closed client core of the peer-to-peer cloud service. It answers
// asynchronously: outcomes arrive as events on the core's own threads.
#pragma once

#include "contract/vendor/export.h"

// The event function: (user value, event code, value, value, data, data length). The core
// passes the data's length, so a short message can be refused. The plug-in returns 0.
typedef int (*SkarnEventFunc)(long lUser, int nEvent, int nValue1, int nValue2, const char* pData,
                              int nLength);

SDK_API int SDK_CALL SKC_Create();
SDK_API int SDK_CALL SKC_SetCallback(int core, SkarnEventFunc func, void* user);
SDK_API int SDK_CALL SKC_Login(int core, const char* server, int port, int mode, const char* token,
                               const char* user, const char* password, const char* version);
SDK_API int SDK_CALL SKC_Logout(int core);
SDK_API int SDK_CALL SKC_StartPlay(int core, int channel, const char* text, int value,
                                   const char* option, void* data);
SDK_API int SDK_CALL SKC_StopPlay(int core, int live);
SDK_API int SDK_CALL SKC_GetCamList(int core);
SDK_API int SDK_CALL SKC_CreateDataPipe(int core, int kind, const char* peerId, int flags,
                                        const char* text, const char* service);
SDK_API int SDK_CALL SKC_ReleaseDataPipe(int core, int pipe);
SDK_API int SDK_CALL SKC_DataPipeSend(int core, int pipe, const char* buffer, int length);
SDK_API int SDK_CALL SKC_PlayerSetAudioState(int core, int live, int on);
SDK_API int SDK_CALL SKC_PlayerSetVolume(int core, int live, int volume);
SDK_API int SDK_CALL SKC_PlayerGetVolume(int core, int live);
SDK_API int SDK_CALL SKC_PTZCtrl(int core, int live, int command, int speed);
SDK_API int SDK_CALL SKC_Release(int core);
