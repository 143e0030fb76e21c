// Before a row file (contract/interface/config_records.def and its kin) is read: every row macro
// the reader has not defined reads as nothing. No include guard: included before each reading.
#ifndef KVR_RECORD
#define KVR_RECORD(Record)
#endif
#ifndef KVR_FIELD
#define KVR_FIELD(offset, type, member, kind)
#endif
#ifndef KVR_ARRAY
#define KVR_ARRAY(offset, type, member, count, kind)
#endif
#ifndef KVR_GRID
#define KVR_GRID(offset, type, member, groups, count, kind)
#endif
#ifndef KVR_END_RECORD
#define KVR_END_RECORD(Record, bytes)
#endif
#ifndef KVR_COMMAND
#define KVR_COMMAND(code, constant, Record, extent, newDevices, oldDevices)
#endif
