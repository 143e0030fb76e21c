#include "host/tours/cloud_tour.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "contract/engine/bounded_text.h"
#include "contract/interface/device_plugin.h"
#include "host/plugin_loader.h"
#include "host/table_printer.h"
#include "host/tours/camera_commands_tour.h"
#include "host/tours/camera_list.h"
#include "host/tours/cloud_live_view.h"
#include "host/tours/demo_settings.h"
#include "host/tours/device_side.h"
#include "host/tours/record_text.h"
#include "host/tours/recorder_login.h"

namespace {

// Says which step failed, in the form every failure of kvrhost takes; returns `ok`.
bool stepDone(bool ok, const char* step) {
    if (!ok) {
        std::fprintf(stderr, "kvrhost: cloud tour: %s failed\n", step);
    }
    return ok;
}

void printDeviceInfo(const QUORVIN_KVR_NET_DEVICE_INFO& info) {
    TablePrinter table({"field", "value"});
    table.addRow({"dwDevKind", number(info.dwDevKind) + " (" + hex16(info.dwDevKind) +
                                   ", the handle of the cloud's messages)"});
    table.print();
}

std::vector<ListedCamera> printCameraList(DevicePlugin& plugin) {
    const char* text = plugin.Quorvin_KvrNetGetRemoteDevList();
    std::printf("\nCamera list (Quorvin_KvrNetGetRemoteDevList), as the core gives it:\n");
    std::printf("%s", text != nullptr ? text : "  (no list)\n");
    const std::vector<ListedCamera> cameras = parseCameraList(text);
    std::printf("\n%zu cameras:\n", cameras.size());
    TablePrinter table({"key", "peer", "name"});
    for (const ListedCamera& camera : cameras) {
        table.addRow({camera.key, camera.peer, camera.name});
    }
    table.print();
    return cameras;
}

// The host's device record for camera commands: one byte short of each field, so both texts
// stay terminated.
QUORVIN_DEVICEINFO deviceOf(const ListedCamera& camera) {
    QUORVIN_DEVICEINFO device;
    std::memset(&device, 0, sizeof(device));
    copyBoundedText(device.szDevKey, camera.key.c_str(), sizeof(device.szDevKey) - 1);
    copyBoundedText(device.szPeerId, camera.peer.c_str(), sizeof(device.szPeerId) - 1);
    return device;
}

// Every step runs even when one before it failed, so one run shows every fault.
bool tourCamera(DevicePlugin& plugin, long login, const ListedCamera& camera,
                const CloudCameraSettings& settings) {
    QUORVIN_DEVICEINFO device = deviceOf(camera);
    const bool live = stepDone(tourCloudLiveView(plugin, login, camera), "the live view");
    const bool calendar =
        stepDone(tourMonthCalendar(plugin, device, settings), "the month calendar");
    const bool accounts = stepDone(tourAccountChecks(plugin, device, settings), "an account check");
    const bool alarm = stepDone(tourAlarmPush(device), "the alarm push");
    return live && calendar && accounts && alarm;
}

} // namespace

bool tourCloud(const std::string& pluginPath, const RecorderAccount& account,
               const CloudCameraSettings& settings) {
    const int firstCoreCall = deviceCallCount("SkarnCore");
    LoadedPlugin loaded(pluginPath);
    QUORVIN_KVR_NET_DEVICE_INFO info;
    std::memset(&info, 0, sizeof(info));
    const long login = beginTour("skarn", loaded, pluginPath, account, &info);
    if (login <= 0) {
        return false;
    }
    DevicePlugin& plugin = loaded.plugin();
    printDeviceInfo(info);

    const std::vector<ListedCamera> cameras = printCameraList(plugin);
    const ListedCamera* camera = findCamera(cameras, settings.key);
    bool toured = stepDone(camera != nullptr, "finding the settings' camera in the list");
    if (camera != nullptr) {
        toured = tourCamera(plugin, login, *camera, settings);
    }

    std::printf("\nLogout: result %d\n", plugin.Quorvin_KvrNetLogout(login, 0));
    std::printf("\nWhat the cloud core saw (SkarnCore):\n");
    printDeviceCalls("SkarnCore", firstCoreCall);
    return toured;
}
