// How the maintenance requests' host records become the library's request records.
#pragma once

#include "contract/field_moves.h"

extern const MoveTable kFreshdevPingMoves;
extern const MoveTable kFreshdevEmailTestMoves;
extern const MoveTable kFreshdevNetworkUpdateMoves;
extern const MoveTable kFreshdevManualCaptureMoves;
extern const MoveTable kFreshdevDiskFormatMoves;
extern const MoveTable kFreshdevWifiConnectMoves;
extern const MoveTable kFreshdev3GConnectMoves;
extern const MoveTable kFreshdevPppoeConnectMoves;

// The largest library request record, for the call-local buffer that holds one.
constexpr size_t kLargestMaintenanceRecord = 340;
