// The cloud tour's commands to one camera over its command pipe: its month calendar, two
// account checks, and an alarm it pushes back over the same pipe.
#pragma once

#include "contract/interface/host_records.h"

class DevicePlugin;
struct CloudCameraSettings;

// Each returns false when its step did not go as the world says it should.
bool tourMonthCalendar(DevicePlugin& plugin, QUORVIN_DEVICEINFO& device,
                       const CloudCameraSettings& settings);
bool tourAccountChecks(DevicePlugin& plugin, QUORVIN_DEVICEINFO& device,
                       const CloudCameraSettings& settings);
// Needs the camera's pipe open: the core pushes the alarm over it.
bool tourAlarmPush(const QUORVIN_DEVICEINFO& device);
