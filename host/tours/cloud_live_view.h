// The cloud tour's live view of one camera: audio, volume and a PTZ move on it.
#pragma once

class DevicePlugin;
struct ListedCamera;

// Returns false when the live view could not be started or a step on it failed.
bool tourCloudLiveView(DevicePlugin& plugin, long login, const ListedCamera& camera);
