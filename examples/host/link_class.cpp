// Links legacydev's class and constructs it itself, instead of loading the plug-in by path.
#include <cstdio>

#include "legacydev/quorvin_old_dev.h"

int main() {
    DevicePlugin* device = new CQuorvinOldDev; // starts KvrNetSdk and KvrPlaySdk
    long servers = 0;
    device->GetNTP(servers);
    std::printf("CQuorvinOldDev: network library version 0x%lx, %ld NTP servers\n",
                device->Quorvin_KvrNetGetSdkVersion(), servers);
    delete device;
    return 0;
}
