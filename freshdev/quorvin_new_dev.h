// CQuorvinNewDev: the device plug-in for new-generation recorders, over TavNetSdk and TavPlaySdk.
//
// One object per process: the libraries start and stop process-wide, and their notifications
// reach the most recently constructed object.
#pragma once

#include <atomic>

#include "contract/device_plugin.h"
#include "contract/forwarded_calls.h"

#if defined(_WIN32)
#if defined(FRESHDEV_BUILD)
#define FRESHDEV_API __declspec(dllexport)
#else
#define FRESHDEV_API __declspec(dllimport)
#endif
#else
#define FRESHDEV_API __attribute__((visibility("default")))
#endif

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

    // The tables live as long as this object.
    const SDK_DDNS* GetDDNS(long& count) override;
    const SDK_DDNSPropety* GetDDNSProperty(long& count) override;
    const SDK_NTP* GetNTP(long& count) override;
    int IsSurportSubStream() override;

    // The host callback most recently registered, or none.
    MessageCallBack hostCallback() const;

private:
    std::atomic<MessageCallBack> m_callback; // read by notification threads
    SDK_DDNS m_ddns[10];
    SDK_DDNSPropety m_ddnsProperty[6];
    SDK_NTP m_ntp[4];
};

// Loading by path: the host resolves these by name, constructs through the factory and deletes
// the object through DevicePlugin's virtual destructor.
extern "C" FRESHDEV_API DevicePlugin* CreateDevicePlugin();
extern "C" FRESHDEV_API const char* DevicePluginClassName();
