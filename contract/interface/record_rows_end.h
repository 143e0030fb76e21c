// After a row file is read: the row macros are free for the next reader. No include guard.
#undef KVR_RECORD
#undef KVR_FIELD
#undef KVR_ARRAY
#undef KVR_GRID
#undef KVR_END_RECORD
#undef KVR_COMMAND
