// Two probe libraries, each linked against one network stand-in, so a test can show that a
// caller reaches its own library even with both libraries in the process.
#pragma once

#if defined(_WIN32)
#if defined(KVR_PROBE_BUILD)
#define KVR_PROBE_API __declspec(dllexport)
#else
#define KVR_PROBE_API __declspec(dllimport)
#endif
#else
#define KVR_PROBE_API __attribute__((visibility("default")))
#endif

// Call KvrNetCheckEnv of the library the probe is linked against.
KVR_PROBE_API int tavProbeCheckEnv();
KVR_PROBE_API int kvrProbeCheckEnv();
// Log in to that library's world with the given address, port and account.
KVR_PROBE_API long tavProbeLogin(const char* address, unsigned int port, const char* user,
                                 const char* password);
KVR_PROBE_API long kvrProbeLogin(const char* address, unsigned int port, const char* user,
                                 const char* password);
