#include "host/tours/cloud_live_view.h"

#include <cstdio>

#include "contract/engine/bounded_text.h"
#include "contract/interface/device_plugin.h"
#include "host/table_printer.h"
#include "host/tours/camera_list.h"
#include "host/tours/record_text.h"
#include "standins/skarn/control.h"

namespace {

// The camera's first channel; the plug-in hands both words to the core as they are.
const uint32_t kChannel = 0;
const uint32_t kPlayValue = 0;

const long kVolume = 40;

// Host PTZ command 1 at speed 4, started and then stopped.
const unsigned long kPtzCommand = 1;
const unsigned long kPtzSpeed = 4;
const int kPtzStopFlags[] = {0, 1};
const char kPtzFunction[] = "SKC_PTZCtrl";

// The command the core got, when the plug-in called it since it had `callsBefore` PTZ calls.
std::string corePtzCommandSince(int callsBefore) {
    if (SkarnCoreCtl_CountCalls(kPtzFunction) == callsBefore) {
        return "no core call";
    }
    const int call = SkarnCoreCtl_FindLastCall(kPtzFunction);
    return std::to_string(SkarnCoreCtl_CallArg(call, 2));
}

bool printPtzMove(DevicePlugin& plugin, long live) {
    std::printf("PTZ command %lu at speed %lu, started and stopped:\n", kPtzCommand, kPtzSpeed);
    TablePrinter table({"host command", "stop flag", "core command", "result"});
    bool reached = true;
    for (int stop : kPtzStopFlags) {
        const int callsBefore = SkarnCoreCtl_CountCalls(kPtzFunction);
        const int result =
            plugin.Quorvin_KvrNetRealPTZControlWithSpeed(live, kPtzCommand, stop, kPtzSpeed);
        const std::string coreCommand = corePtzCommandSince(callsBefore);
        reached = reached && coreCommand != "no core call";
        table.addRow(
            {number(kPtzCommand), std::to_string(stop), coreCommand, std::to_string(result)});
    }
    table.print();
    return reached;
}

bool printVolume(DevicePlugin& plugin, long live) {
    const int set = plugin.Quorvin_KvrNetSetVolume(live, 0, kVolume);
    long left = -1;
    long right = -1;
    const int read = plugin.Quorvin_KvrNetGetVolume(live, &left, &right);
    std::printf("Volume set to %ld: result %d, read back: result %d, level %ld (left) %ld "
                "(right)\n",
                kVolume, set, read, left, right);
    return set == 1 && read == 1 && left == kVolume;
}

} // namespace

bool tourCloudLiveView(DevicePlugin& plugin, long login, const ListedCamera& camera) {
    QUORVIN_KVR_NET_PREVIEW preview = {};
    preview.dwValue12 = kChannel;
    // One byte short of the field, so the core always gets a terminated text.
    copyBoundedText(preview.szText16, camera.peer.c_str(), sizeof(preview.szText16) - 1);
    preview.dwValue80 = kPlayValue;
    const long live = plugin.Quorvin_KvrNetRealPlay(login, &preview);
    std::printf("\nLive view of %s (dwValue12 %u, szText16 \"%s\", dwValue80 %u): handle %ld\n",
                camera.key.c_str(), unsigned(preview.dwValue12),
                fieldText(preview.szText16, sizeof(preview.szText16)).c_str(),
                unsigned(preview.dwValue80), live);
    if (live <= 0) {
        return false;
    }
    const int soundOn = plugin.Quorvin_KvrNetOpenSound(live);
    std::printf("Audio on: result %d\n", soundOn);
    const bool volume = printVolume(plugin, live);
    const bool ptz = printPtzMove(plugin, live);
    const int soundOff = plugin.Quorvin_KvrNetCloseSound(live);
    std::printf("Audio off: result %d\n", soundOff);
    const int stopped = plugin.Quorvin_KvrNetStopRealPlay(live);
    std::printf("Stop: result %d\n", stopped);
    return soundOn == 1 && volume && ptz && soundOff == 1 && stopped == 1;
}
