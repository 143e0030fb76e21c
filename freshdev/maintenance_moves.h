// How the maintenance requests' host records become the library's request records.
#pragma once

#include "contract/engine/field_moves.h"
#include "contract/vendor/tav_net_sdk.h"

// The record type in each declaration fixes what libraryRequest returns, so a request cannot be
// built with another record's table. A table added here also needs a row in kFreshdevMoveTables,
// or the lint passes over it.
extern const RecordMoveTable<TAV_NET_PING> kFreshdevPingMoves;
extern const RecordMoveTable<TAV_NET_EMAIL_TEST> kFreshdevEmailTestMoves;
extern const RecordMoveTable<TAV_NET_UPDATEDEV> kFreshdevNetworkUpdateMoves;
extern const RecordMoveTable<TAV_NET_MANUAL_CAPTURE> kFreshdevManualCaptureMoves;
extern const RecordMoveTable<TAV_NET_HARDDISK> kFreshdevDiskFormatMoves;
extern const RecordMoveTable<TAV_NET_WIFI_PARM> kFreshdevWifiConnectMoves;
extern const RecordMoveTable<TAV_NET_3G_CONFIG> kFreshdev3GConnectMoves;
extern const RecordMoveTable<TAV_NET_PPPOE> kFreshdevPppoeConnectMoves;
