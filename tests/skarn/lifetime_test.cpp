// Core events reach the most recently constructed object, whichever core raised them. An object
// that goes leaves the slot to a newer one, and once its destructor returns no event reaches it.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <future>
#include <memory>
#include <new>
#include <thread>

#include "contract/vendor/skarn_core.h"
#include "tests/skarn/skarn_fixture.h"

namespace {

constexpr unsigned int kDeliveryWaitMs = 10000;

// An object in storage the test keeps, so what reaches it after its destruction shows.
class ObjectInPlace {
public:
    ObjectInPlace() : sdk_(::new (storage_) CSkarnSdk()) {}
    ~ObjectInPlace() { destroy(); }
    ObjectInPlace(const ObjectInPlace&) = delete;
    ObjectInPlace& operator=(const ObjectInPlace&) = delete;

    CSkarnSdk& sdk() { return *sdk_; }

    // Destroys the object and marks its storage.
    void destroy() {
        if (sdk_ != nullptr) {
            sdk_->~CSkarnSdk();
            sdk_ = nullptr;
            std::memset(storage_, 0xCD, sizeof(storage_));
        }
    }

    bool untouchedSinceDestroyed() const {
        for (unsigned char byte : storage_) {
            if (byte != 0xCD) {
                return false;
            }
        }
        return true;
    }

private:
    alignas(CSkarnSdk) unsigned char storage_[sizeof(CSkarnSdk)];
    CSkarnSdk* sdk_;
};

// The event function the plug-in handed the core.
SkarnEventFunc registeredEventFunction() {
    const int call = SkarnCoreCtl_FindLastCall("SKC_SetCallback");
    return reinterpret_cast<SkarnEventFunc>(uintptr_t(SkarnCoreCtl_CallArg(call, 1)));
}

// A host that deletes the object from inside its own alarm callback.
std::atomic<CSkarnSdk*> g_deleteOnAlarm{nullptr};

void deleteOnAlarm(long, long, char*, unsigned long) {
    delete g_deleteOnAlarm.exchange(nullptr);
}

// Generous: only a destructor that waits for the wrong events takes this long.
constexpr std::chrono::seconds kDestructionBound(10);

class SkarnLifetime : public ::testing::Test {
protected:
    // A test that stops early lets a held event go.
    ~SkarnLifetime() override { host_hold::letGo(); }

    FreshCore fresh_;
};

} // namespace

TEST_F(SkarnLifetime, TheNewestObjectReceivesTheEventsOfEveryCore) {
    CSkarnSdk first;
    const int firstCore = SkarnCoreCtl_LastInstance();
    CSkarnSdk second;
    const int secondCore = SkarnCoreCtl_LastInstance();

    SkarnCoreCtl_RaiseEvent(firstCore, 0x10010, nullptr, 0, 0);
    ASSERT_EQ(SkarnCoreCtl_WaitDelivered(kDeliveryWaitMs), 1);
    EXPECT_EQ(second.Quorvin_KvrNetGetLastError(), 0x10010u);
    EXPECT_EQ(first.Quorvin_KvrNetGetLastError(), 0u);

    SkarnCoreCtl_RaiseEvent(secondCore, 0x10012, nullptr, 0, 0);
    ASSERT_EQ(SkarnCoreCtl_WaitDelivered(kDeliveryWaitMs), 1);
    EXPECT_EQ(second.Quorvin_KvrNetGetLastError(), 0x10012u);
    EXPECT_EQ(first.Quorvin_KvrNetGetLastError(), 0u);
}

TEST_F(SkarnLifetime, DestroyingTheOlderObjectLeavesTheNewerOneReceiving) {
    auto first = std::make_unique<CSkarnSdk>();
    CSkarnSdk second;
    const int secondCore = SkarnCoreCtl_LastInstance();
    first.reset();

    SkarnCoreCtl_RaiseEvent(secondCore, 0x10021, nullptr, 0, 0);
    ASSERT_EQ(SkarnCoreCtl_WaitDelivered(kDeliveryWaitMs), 1);
    EXPECT_EQ(second.Quorvin_KvrNetGetLastError(), 0x10021u);
}

TEST_F(SkarnLifetime, DestroyingTheNewestObjectLeavesNoObjectToReceive) {
    CSkarnSdk first;
    ObjectInPlace second;
    const SkarnEventFunc onEvent = registeredEventFunction();
    second.destroy();

    // As any core would deliver it, also one whose object is still alive.
    EXPECT_EQ(onEvent(0, 0x10022, 0, 0, nullptr, 0), 0);
    EXPECT_TRUE(second.untouchedSinceDestroyed());
    EXPECT_EQ(first.Quorvin_KvrNetGetLastError(), 0u);
}

TEST_F(SkarnLifetime, NoEventReachesAnObjectOnceItsDestructorHasReturned) {
    CSkarnSdk older;
    const int olderCore = SkarnCoreCtl_LastInstance();
    ObjectInPlace victim;
    victim.sdk().Quorvin_KvrNetSetCallback(host_hold::receive);
    // Alarms of the older object's core, which reach the newest object: the core's release
    // does not wait for them, only the object can.
    const Bytes alarm = alarmPush(kFrontCamera.key, countingBytes(48, 0x40));
    const auto raiseAlarm = [&] {
        return SkarnCoreCtl_RaiseEvent(olderCore, kPipeData, alarm.data(), int(alarm.size()), 0);
    };
    ASSERT_EQ(raiseAlarm(), 1);
    ASSERT_EQ(SkarnCoreCtl_WaitDelivered(kDeliveryWaitMs), 1);
    ASSERT_EQ(host_inbox::messages().size(), 1u) << "the alarm reached the object while it lived";

    host_hold::holdNext();
    ASSERT_EQ(raiseAlarm(), 1);
    ASSERT_TRUE(host_hold::waitHeld());
    std::future<void> destroyed = std::async(std::launch::async, [&] { victim.destroy(); });
    const bool returnedWhileInside =
        destroyed.wait_for(kTimeForAFaultToShow) == std::future_status::ready;
    host_hold::letGo();
    destroyed.get();
    ASSERT_EQ(SkarnCoreCtl_WaitDelivered(kDeliveryWaitMs), 1);
    EXPECT_FALSE(returnedWhileInside) << "the destructor returned while an event ran in the object";
    EXPECT_TRUE(victim.untouchedSinceDestroyed());

    ASSERT_EQ(raiseAlarm(), 1);
    ASSERT_EQ(SkarnCoreCtl_RaiseEvent(olderCore, kQuietSessionEvent, nullptr, 0, 0), 1);
    ASSERT_EQ(SkarnCoreCtl_WaitDelivered(kDeliveryWaitMs), 1);
    EXPECT_EQ(host_inbox::messages().size(), 2u) << "an alarm reached the destroyed object";
    EXPECT_TRUE(victim.untouchedSinceDestroyed());
    EXPECT_EQ(older.Quorvin_KvrNetGetLastError(), 0u);
}

TEST_F(SkarnLifetime, AnObjectDeletedInsideItsOwnCallbackIsGoneAndTouchedNoMore) {
    CSkarnSdk* sdk = new CSkarnSdk();
    const int sdkCore = SkarnCoreCtl_LastInstance();
    ASSERT_GT(sdk->CreateDataPipe(kFrontCamera.peer, 0, "", "IPCCMP"), 0);
    sdk->Quorvin_KvrNetSetCallback(deleteOnAlarm);
    g_deleteOnAlarm = sdk;

    ASSERT_EQ(SkarnCoreCtl_PushAlarm(sdkCore, kFrontCamera.key, nullptr, 0), 1);
    ASSERT_EQ(SkarnCoreCtl_WaitDelivered(kDeliveryWaitMs), 1) << "the destructor waited for itself";
    EXPECT_EQ(g_deleteOnAlarm.load(), nullptr);
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_Release"), 1);
    EXPECT_EQ(SkarnCoreCtl_PushAlarm(sdkCore, kFrontCamera.key, nullptr, 0), 0) << "released";
}

TEST_F(SkarnLifetime, DestroyingAnObjectWaitsForNoEventInsideAnother) {
    auto older = std::make_unique<CSkarnSdk>();
    CSkarnSdk newer;
    newer.Quorvin_KvrNetSetCallback(host_hold::receive);
    const SkarnEventFunc onEvent = registeredEventFunction();
    const Bytes alarm = alarmPush(kFrontCamera.key, countingBytes(48, 0x40));
    host_hold::holdNext();
    std::thread inside([&] {
        onEvent(0, kPipeData, 0, 0, reinterpret_cast<const char*>(alarm.data()), int(alarm.size()));
    });
    const bool held = host_hold::waitHeld();
    std::future<void> destroyed = std::async(std::launch::async, [&] { older.reset(); });
    const bool returned = destroyed.wait_for(kDestructionBound) == std::future_status::ready;
    host_hold::letGo();
    inside.join();
    destroyed.get();
    ASSERT_TRUE(held);
    EXPECT_TRUE(returned) << "the destructor waited for an event inside the newer object";
}
