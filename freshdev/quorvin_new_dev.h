// CQuorvinNewDev: the device plug-in for new-generation recorders, over TavNetSdk and TavPlaySdk.
//
// One object per process: the libraries start and stop process-wide, and their notifications
// reach the most recently constructed object.
//
// A host built with Microsoft's compiler allocates the object itself, with the size its compiler
// computes from this header: the class holds only plain members (no standard-library types).
#pragma once

#include "contract/interface/device_plugin.h"
#include "contract/interface/forwarded_calls.h"
#include "contract/plugin_kit/plugin_factory.h"
// FRESHDEV_API; the build writes this header into its include/ folder.
#include "freshdev/freshdev_export.h"

class FRESHDEV_API CQuorvinNewDev : public DevicePlugin {
public:
    CQuorvinNewDev();
    ~CQuorvinNewDev() override;
    CQuorvinNewDev(const CQuorvinNewDev&) = delete;
    CQuorvinNewDev& operator=(const CQuorvinNewDev&) = delete;

    // Fills the DDNS, DDNS-property and NTP tables.
    void InitDDNS();
    // Runs InitDDNS; the constructor calls it.
    void InitProperty();
    // Creates the hidden relay window and dialog on the calling thread, which must run a
    // message loop. The plug-in never calls it itself.
    void InitDialog();

    void fun1() override;
    void fun2() override;
    void Quorvin_KvrCleanUp() override;

    KVR_PLAY_FORWARDED_CALLS(KVR_DECLARE_FORWARDING_OVERRIDE)
    KVR_NET_FORWARDED_CALLS(KVR_DECLARE_FORWARDING_OVERRIDE)
    TAV_NET_FORWARDED_CALLS(KVR_DECLARE_FORWARDING_OVERRIDE)

    int Quorvin_KvrNetSetWindowMsg(HWND window, unsigned int message) override;
    int Quorvin_KvrNetSetCallback(MessageCallBack callback) override;
    int Quorvin_KvrNetGetIPByDDNS(char* server, unsigned short port, char* name,
                                  unsigned short nameLength, char* address) override;
    long Quorvin_KvrNetLogin(char* address, unsigned short port, char* user, char* password,
                             QUORVIN_KVR_NET_DEVICE_INFO* info) override;
    long Quorvin_KvrNetRealPlay(long login, QUORVIN_KVR_NET_PREVIEW* preview) override;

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

    // Maintenance requests; results arrive as notifications, the ResultCallBack is never used.
    int Quorvin_KvrNetUpdateDevNetPara(QUORVIN_KVR_NET_UPDATEDEV_INFO* info) override;
    int Quorvin_KvrNetWifiSearch(long handle, ResultCallBack result) override;
    int Quorvin_KvrNetWifiConnect(long handle, QUORVIN_KVR_NET_WIFI_PARM_INFO* wifi,
                                  ResultCallBack result) override;
    int Quorvin_KvrNet3GConnect(long handle, QUORVIN_KVR_NET_WIRELESS3GCONFIG* config,
                                ResultCallBack result) override;
    int Quorvin_KvrNetPPPOEConnect(long handle, QUORVIN_KVR_NET_PPPOE_CONFIG* config,
                                   ResultCallBack result) override;
    int Quorvin_KvrNetHardDiskFormat(long handle, QUORVIN_KVR_NET_HARDDISK* disk,
                                     ResultCallBack result) override;
    int Quorvin_KvrNetManualCapture(long handle, QUORVIN_KVR_NET_MANUAL_CAPTURE_INFO* capture,
                                    int value) override;
    int Quorvin_KvrNetDevPing(long handle, QUORVIN_KVR_NET_PING_INFO* ping,
                              ResultCallBack result) override;
    int Quorvin_KvrNetEmailTest(long handle, QUORVIN_KVR_NET_EMAIL_CONFIG* email,
                                ResultCallBack result) override;

    // The tables live as long as this object.
    const SDK_DDNS* GetDDNS(long& count) override;
    const SDK_DDNSPropety* GetDDNSProperty(long& count) override;
    const SDK_NTP* GetNTP(long& count) override;
    int IsSurportSubStream() override;

private:
    // The library's notifications reach the host callback through it.
    friend void freshdevTranslateNotification(long handle, long number, char* payload,
                                              unsigned long length);
    friend struct ClassLayoutCheck; // a test holds these offsets against the DLL's

    MessageCallBack hostCallback; // atomic access only: notification threads read it
    SDK_DDNS m_ddns[10];
    SDK_DDNSPropety m_ddnsProperty[6];
    SDK_NTP m_ntp[4];
};

// Loading by path: the host resolves these by name, constructs through the factory and deletes
// the object through DevicePlugin's virtual destructor.
KVR_DECLARE_PLUGIN_FACTORY(FRESHDEV_API)
