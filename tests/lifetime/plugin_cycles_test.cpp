// Each plug-in in one process through many cycles of load, create, login, live view, logout,
// delete and unload, as a host that updates a plug-in reloads it. After every unload neither the
// plug-in nor any library it brought along is mapped; after the last one the process has the
// threads and descriptors it started with.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "contract/interface/device_plugin.h"
#include "tests/lifetime/loaded_library.h"
#include "tests/lifetime/process_census.h"

namespace {

using lifetime::LoadedLibrary;

// A bound for waiting on a state, never a measure of speed.
constexpr std::chrono::seconds kStateWait(20);

using Factory = DevicePlugin* (*)();
using RaiseAlarm = int (*)(long login, int type, int channel, unsigned int delayMs);

struct Account {
    const char* address;
    unsigned short port;
    const char* user;
    const char* password;
};

struct PluginCase {
    const char* name;
    const char* file;
    // Loaded with the plug-in, and to be unloaded with it.
    std::vector<const char*> libraries;
    // Of the default world.
    Account account;
    // The camera a cloud live view names; null for a recorder.
    const char* peer;
    // A recorder's network library, whose thread raises an alarm each cycle; null for none.
    const char* alarmLibrary;
    const char* raiseAlarm;
};

const PluginCase kPlugins[] = {
    {"freshdev",
     KVR_FRESHDEV_FILE,
     {KVR_TAVNET_FILE, KVR_TAVPLAY_FILE, KVR_SEQUENCE_FILE, KVR_WORLD_FILE KVR_PLATFORM_FILE_ENTRY},
     {"192.168.10.20", 8000, "admin", "admin-test-pass"},
     nullptr,
     KVR_TAVNET_FILE,
     "TavNetSdkCtl_RaiseAlarm"},
    {"legacydev",
     KVR_LEGACYDEV_FILE,
     {KVR_KVRNET_FILE, KVR_KVRPLAY_FILE, KVR_SEQUENCE_FILE, KVR_WORLD_FILE KVR_PLATFORM_FILE_ENTRY},
     {"192.168.20.30", 5000, "admin", "old-test-pass"},
     nullptr,
     KVR_KVRNET_FILE,
     "KvrNetSdkCtl_RaiseAlarm"},
    {"skarn",
     KVR_SKARN_FILE,
     {KVR_SKARNCORE_FILE, KVR_SEQUENCE_FILE, KVR_WORLD_FILE KVR_PLATFORM_FILE_ENTRY},
     {"p2p.example.net", 12000, "cloud-user", "cloud-test-pass"},
     "PEER-1001-FRONT",
     nullptr,
     nullptr},
};

// The case's name in the test's name and messages.
void PrintTo(const PluginCase& plugin, std::ostream* out) {
    *out << plugin.name;
}

// What the plug-ins deliver to the host.
class Inbox {
public:
    static void receive(long, long, char*, unsigned long) {
        std::lock_guard<std::mutex> lock(mutex_);
        ++received_;
        arrived_.notify_all();
    }
    static int received() {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }
    static bool waitBeyond(int count) {
        std::unique_lock<std::mutex> lock(mutex_);
        return arrived_.wait_for(lock, kStateWait, [count] { return received_ > count; });
    }

private:
    static std::mutex mutex_;
    static std::condition_variable arrived_;
    static int received_;
};

std::mutex Inbox::mutex_;
std::condition_variable Inbox::arrived_;
int Inbox::received_ = 0;

// A thread that has been joined may still be listed for an instant while the system ends it.
template <typename Condition> bool eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + kStateWait;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<char> writable(const char* text) {
    return std::vector<char>(text, text + std::strlen(text) + 1);
}

class PluginCycles : public testing::TestWithParam<PluginCase> {
protected:
    void runCycle(const PluginCase& plugin) {
        LoadedLibrary library(plugin.file);
        ASSERT_TRUE(library.loaded()) << plugin.file;
        auto create = reinterpret_cast<Factory>(library.symbol("CreateDevicePlugin"));
        ASSERT_NE(create, nullptr);
        DevicePlugin* device = create();
        ASSERT_NE(device, nullptr);
        useDevice(*device, plugin);
        delete device;
        ASSERT_TRUE(library.unload());
        for (const char* file : plugin.libraries) {
            EXPECT_FALSE(lifetime::isMapped(file)) << file << " stays mapped";
        }
        EXPECT_FALSE(lifetime::isMapped(plugin.file)) << plugin.file << " stays mapped";
    }

    void useDevice(DevicePlugin& device, const PluginCase& plugin) {
        device.Quorvin_KvrNetSetCallback(Inbox::receive);
        std::vector<char> address = writable(plugin.account.address);
        std::vector<char> user = writable(plugin.account.user);
        std::vector<char> password = writable(plugin.account.password);
        QUORVIN_KVR_NET_DEVICE_INFO info = {};
        const long login = device.Quorvin_KvrNetLogin(address.data(), plugin.account.port,
                                                      user.data(), password.data(), &info);
        ASSERT_GT(login, 0);
        if (plugin.raiseAlarm != nullptr) {
            raiseAlarm(plugin, login);
        }
        QUORVIN_KVR_NET_PREVIEW preview = {};
        if (plugin.peer != nullptr) {
            std::strncpy(preview.szText16, plugin.peer, sizeof(preview.szText16) - 1);
        }
        const long live = device.Quorvin_KvrNetRealPlay(login, &preview);
        EXPECT_GT(live, 0);
        EXPECT_NE(device.Quorvin_KvrNetStopRealPlay(live), 0);
        EXPECT_NE(device.Quorvin_KvrNetLogout(login, 0), 0);
    }

    // From the library's own thread, which must be gone once the plug-in is deleted.
    void raiseAlarm(const PluginCase& plugin, long login) {
        auto raise = reinterpret_cast<RaiseAlarm>(
            lifetime::exportedBy(plugin.alarmLibrary, plugin.raiseAlarm));
        ASSERT_NE(raise, nullptr) << plugin.raiseAlarm;
        const int before = Inbox::received();
        ASSERT_EQ(raise(login, 1, 0, 0), 1);
        ASSERT_TRUE(Inbox::waitBeyond(before)) << "no alarm reached the host";
    }
};

TEST_P(PluginCycles, NothingOfThePluginOrItsLibrariesOutlivesItsUnload) {
    const PluginCase& plugin = GetParam();
    // A runtime that starts a helper thread with the process's first other thread
    // (ThreadSanitizer's) has done so before the count.
    std::thread([] {}).join();
    const int threads = lifetime::threadCount();
    const int descriptors = lifetime::descriptorCount();
    for (int cycle = 0; cycle < KVR_LIFETIME_CYCLES && !HasFailure(); ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        runCycle(plugin);
    }
    EXPECT_TRUE(eventually([&] { return lifetime::threadCount() == threads; }))
        << lifetime::threadCount() << " threads, " << threads << " before";
    EXPECT_EQ(lifetime::descriptorCount(), descriptors);
}

INSTANTIATE_TEST_SUITE_P(EachPlugin, PluginCycles, testing::ValuesIn(kPlugins),
                         [](const testing::TestParamInfo<PluginCase>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
