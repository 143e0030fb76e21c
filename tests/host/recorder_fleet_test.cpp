// One plug-in object logged in to every recorder of a generated world: each alarm raised for a
// session reaches the host once, with that session's handle, whichever thread delivers it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "contract/interface/device_plugin.h"
#include "host/plugin_loader.h"
#include "host/soak/recorder_fleet.h"
#include "standins/world/world.h"

namespace {

constexpr size_t kRecorders = 64;
constexpr uint32_t kAlarmsPerSession = 8;
constexpr unsigned kThreads = 4;

struct FleetCase {
    const FleetPlugin* kind;
    AlarmDelivery delivery;
    const char* name;
};

void PrintTo(const FleetCase& fleetCase, std::ostream* out) {
    *out << fleetCase.name;
}

const FleetCase kCases[] = {
    {&kFreshdevFleet, AlarmDelivery::LibraryThread, "freshdev_library_thread"},
    {&kFreshdevFleet, AlarmDelivery::RaisingThread, "freshdev_raising_threads"},
    {&kLegacydevFleet, AlarmDelivery::LibraryThread, "legacydev_library_thread"},
    {&kLegacydevFleet, AlarmDelivery::RaisingThread, "legacydev_raising_threads"},
};

class RecorderFleetTest : public ::testing::TestWithParam<FleetCase> {
protected:
    void SetUp() override {
        kind().reset();
        ASSERT_TRUE(loaded_.ok()) << loaded_.error();
        ASSERT_TRUE(loadFleetWorld(kind(), kRecorders));
    }
    void TearDown() override { kind().reset(); }

    const FleetPlugin& kind() const { return *GetParam().kind; }

    LoadedPlugin loaded_{programDirectory() + "/" + pluginFileName(GetParam().kind->name)};
};

TEST_P(RecorderFleetTest, EveryAlarmReachesItsOwnHandleOnce) {
    RecorderFleet fleet(kind(), loaded_.plugin());
    std::string reason;
    ASSERT_TRUE(fleet.logIn(kRecorders, reason)) << reason;
    ASSERT_TRUE(fleet.raise(GetParam().delivery, kAlarmsPerSession, kThreads));
    const FleetCounts counts = fleet.counts();
    EXPECT_EQ(counts.delivered, kRecorders * kAlarmsPerSession);
    EXPECT_EQ(counts.lost, 0u);
    EXPECT_EQ(counts.duplicated, 0u);
    EXPECT_EQ(counts.misrouted, 0u);
}

// The check itself: an alarm delivered twice, and one on another session's handle, are seen.
TEST_P(RecorderFleetTest, ARepeatedOrForeignAlarmIsCounted) {
    RecorderFleet fleet(kind(), loaded_.plugin());
    std::string reason;
    ASSERT_TRUE(fleet.logIn(2, reason)) << reason;
    ASSERT_TRUE(fleet.raise(GetParam().delivery, 1, 1));
    const std::vector<char> first = kind().alarmPayload(fleet.handle(0), 0, 0, fleet.address(0));
    kind().raiseNow(fleet.handle(0), 0x1000, first.data(), first.size(), first.size());
    kind().raiseNow(fleet.handle(1), 0x1000, first.data(), first.size(), first.size());
    const FleetCounts counts = fleet.counts();
    EXPECT_EQ(counts.lost, 0u);
    EXPECT_EQ(counts.duplicated, 1u);
    EXPECT_EQ(counts.misrouted, 1u);
}

INSTANTIATE_TEST_SUITE_P(Plugins, RecorderFleetTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FleetCase>& param) {
                             return std::string(param.param.name);
                         });

// A generated world reads back with every recorder at its own place, the first of each
// generation where the demo settings log in.
TEST(GeneratedWorld, ReadsBackWithEveryRecorderAtItsOwnPlace) {
    World world;
    std::string error;
    ASSERT_TRUE(parseWorld(generatedWorldText(kMostGeneratedRecorders), world, error)) << error;
    ASSERT_EQ(world.newRecorders.size(), kMostGeneratedRecorders);
    ASSERT_EQ(world.oldRecorders.size(), kMostGeneratedRecorders);
    EXPECT_EQ(world.newPlaces.size(), kMostGeneratedRecorders);
    EXPECT_EQ(world.oldPlaces.size(), kMostGeneratedRecorders);
    EXPECT_EQ(world.newRecorders[0].address, "192.168.10.20");
    EXPECT_EQ(world.newRecorders[0].port, 8000u);
    EXPECT_EQ(world.oldRecorders[0].address, "192.168.20.30");
    EXPECT_EQ(world.oldRecorders[0].port, 5000u);
}

// Two recorders at one address and port: the first answers, as a scan of the list found it.
TEST(GeneratedWorld, OfTwoRecordersAtOnePlaceTheFirstAnswers) {
    World world;
    std::string error;
    ASSERT_TRUE(parseWorld("[new-recorder]\naddress = 10.0.0.1\nport = 80\naccount = a | 1\n"
                           "[new-recorder]\naddress = 10.0.0.1\nport = 80\naccount = b | 2\n"
                           "[new-recorder]\naddress = 10.0.0.1\nport = 81\n",
                           world, error))
        << error;
    ASSERT_EQ(world.newPlaces.size(), 2u);
    EXPECT_EQ(world.newPlaces.at({"10.0.0.1", 80}), 0u);
    EXPECT_EQ(world.newPlaces.at({"10.0.0.1", 81}), 2u);
}

} // namespace
