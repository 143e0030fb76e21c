// CQuorvinOldDev: the device plug-in for old-generation recorders, over KvrNetSdk and KvrPlaySdk.
//
// One object per process: the libraries start and stop process-wide, and their events reach
// the most recently constructed object. Copies copy the members only: they start nothing and
// receive no events.
//
// A host built with Microsoft's compiler allocates the object itself, with the size its compiler
// computes from this header: the class holds only plain members (no standard-library types).
#pragma once

#include <cstdint>

#include "contract/interface/device_plugin.h"
#include "contract/interface/forwarded_calls.h"
#include "contract/plugin_kit/plugin_factory.h"
// LEGACYDEV_API; the build writes this header into its include/ folder.
#include "legacydev/legacydev_export.h"

class LEGACYDEV_API CQuorvinOldDev : public DevicePlugin {
public:
    CQuorvinOldDev();
    // Out of line, so a host built with Microsoft's compiler calls the DLL's.
    CQuorvinOldDev(const CQuorvinOldDev& other);
    CQuorvinOldDev& operator=(const CQuorvinOldDev& other);
    ~CQuorvinOldDev() override;

    void fun1() override;
    void fun2() override;
    void Quorvin_KvrCleanUp() override;

    KVR_PLAY_FORWARDED_CALLS(KVR_DECLARE_FORWARDING_OVERRIDE)
    KVR_NET_FORWARDED_CALLS(KVR_DECLARE_FORWARDING_OVERRIDE)
    int Quorvin_KvrNetSetWindowMsg(HWND window, unsigned int message) override;
    int Quorvin_KvrNetGetIPByDDNS(char* server, unsigned short port, char* name,
                                  unsigned short nameLength, char* address) override;

    int Quorvin_KvrNetSetCallback(MessageCallBack callback) override;
    long Quorvin_KvrNetLogin(char* address, unsigned short port, char* user, char* password,
                             QUORVIN_KVR_NET_DEVICE_INFO* info) override;
    int Quorvin_KvrNetLogout(long login, int flag) override;
    long Quorvin_KvrNetRealPlay(long login, QUORVIN_KVR_NET_PREVIEW* preview) override;
    int Quorvin_KvrNetRemoteFormatDisk(long login, long disk) override;

    // PTZ: two operations translate the host's codes, tracking drops its third argument.
    int Quorvin_KvrNetRealPTZControlWithSpeed(long realPlay, unsigned long command, int stop,
                                              unsigned long speed) override;
    int Quorvin_KvrNetRealPTZPreset(long realPlay, unsigned long command,
                                    unsigned long preset) override;
    int Quorvin_KvrNetRealPTZTrack(long realPlay, unsigned long command,
                                   unsigned long track) override;

    // Configuration: one table row per supported command.
    int Quorvin_KvrNetSetConfig(long login, unsigned long command, long channel, void* record,
                                unsigned long length) override;
    int Quorvin_KvrNetGetConfig(long login, unsigned long command, long channel, void* record,
                                unsigned long length, unsigned long* returned) override;

    // Recording and log search.
    long Quorvin_KvrNetFindFile(long login, long channel, unsigned long fileType, int flag,
                                QUORVIN_KVR_NET_DATE_TIME* start,
                                QUORVIN_KVR_NET_DATE_TIME* end) override;
    int Quorvin_KvrNetFindNextFile(long find, QUORVIN_KVR_NET_FILE* file) override;
    long Quorvin_KvrNetFindLog(long login, unsigned long type, QUORVIN_KVR_NET_DATE_TIME* start,
                               QUORVIN_KVR_NET_DATE_TIME* end) override;
    int Quorvin_KvrNetFindNextLog(long find, QUORVIN_KVR_NET_LOG* log) override;

    // No provider tables: the count becomes 0.
    const SDK_DDNS* GetDDNS(long& count) override;
    const SDK_DDNSPropety* GetDDNSProperty(long& count) override;
    const SDK_NTP* GetNTP(long& count) override;
    int IsSurportSubStream() override;

private:
    // The library's events reach the host callback through it.
    friend void legacydevTranslateEvent(long source, long type, char* data, unsigned long length);
    friend struct ClassLayoutCheck; // a test holds these offsets against the DLL's

    // Kept zero for the layout a host compiles against: the configuration caches live per login
    // handle instead (config_caches.h), so one recorder's values never reach another.
    uint8_t m_configCache1008[324];
    uint8_t m_configCache1002[8];
    MessageCallBack hostCallback; // atomic access only: event threads read it
};

// Loading by path: the host resolves these by name, constructs through the factory and deletes
// the object through DevicePlugin's virtual destructor.
KVR_DECLARE_PLUGIN_FACTORY(LEGACYDEV_API)
