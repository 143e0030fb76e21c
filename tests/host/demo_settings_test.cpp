// The demo's settings file: the cloud service's account and the camera the demo looks at.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "host/tours/demo_settings.h"

namespace {

// One file per test: ctest runs the tests of this program side by side.
class HostDemoSettings : public ::testing::Test {
protected:
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is returned. Writing again in the same test replaces the earlier content,
    // because the name depends only on the test.
    std::string write(const std::string& text) {
        m_path = ::testing::TempDir() + "demo_settings_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
        std::ofstream(m_path) << text;
        return m_path;
    }
    // Runs after a failed assertion too, so a test that stops early leaves no file behind.
    void TearDown() override { std::remove(m_path.c_str()); }

private:
    std::string m_path;
};

// The keys address, user and password occur in more than one section or beside similar ones, so a
// reader that ignored section names would pick up wrong values, such as admin for the cloud's
// user.
const char kCloudSections[] = "[old-recorder]\n"
                              "address = 10.0.0.1\n"
                              "user = admin\n"
                              "[cloud]\n"
                              "# the service\n"
                              "server = cloud.test\n"
                              "port = 12001\n"
                              "user = someone\n"
                              "password = secret\n"
                              "[cloud-camera]\n"
                              "key = CAM-1\n"
                              "user = admin\n"
                              "password = camera-secret\n"
                              "calendar = 2024-02\n";

} // namespace

TEST_F(HostDemoSettings, ReadsTheCloudAccountAndTheCamera) {
    // Both readers get the same file, and each takes only its own section from it.
    const std::string path = write(kCloudSections);
    RecorderAccount account;
    CloudCameraSettings camera;
    std::string reason;
    ASSERT_TRUE(readCloudAccount(path, &account, &reason)) << reason;
    EXPECT_EQ(account.address, "cloud.test");
    EXPECT_EQ(account.port, 12001);
    EXPECT_EQ(account.user, "someone");
    EXPECT_EQ(account.password, "secret");
    ASSERT_TRUE(readCloudCamera(path, &camera, &reason)) << reason;
    EXPECT_EQ(camera.key, "CAM-1");
    EXPECT_EQ(camera.user, "admin");
    EXPECT_EQ(camera.password, "camera-secret");
    EXPECT_EQ(camera.year, 2024u);
    EXPECT_EQ(camera.month, 2u);
}

TEST_F(HostDemoSettings, ARecorderSectionDoesNotStandForTheCloud) {
    // The recorder's address key is not the cloud's server key.
    const std::string path = write("[cloud]\naddress = cloud.test\nuser = someone\n");
    RecorderAccount account;
    std::string reason;
    EXPECT_FALSE(readCloudAccount(path, &account, &reason));
    EXPECT_EQ(reason, path + ", line 2: unknown key 'address' in [cloud] (server, port, user, "
                             "password)");
}

TEST_F(HostDemoSettings, RefusesACalendarThatIsNoMonth) {
    // The empty string leaves a blank line, so that round tests a missing calendar key. The others
    // lack a month, have one outside 1 to 12, carry a trailing character or spell the month out.
    // All of them must give a reason that shows the expected form.
    const char* const kCalendars[] = {"",
                                      "calendar = 2024",
                                      "calendar = 2024-00",
                                      "calendar = 2024-13",
                                      "calendar = 2024-03x",
                                      "calendar = March"};
    for (const char* calendar : kCalendars) {
        const std::string path =
            write(std::string("[cloud-camera]\nkey = CAM-1\nuser = admin\n") + calendar + "\n");
        // A fresh object and reason for each round keep one refusal from hiding behind the result
        // of the round before.
        CloudCameraSettings camera;
        std::string reason;
        EXPECT_FALSE(readCloudCamera(path, &camera, &reason)) << calendar;
        EXPECT_NE(reason.find("YYYY-MM"), std::string::npos) << reason;
    }
}

TEST_F(HostDemoSettings, RefusesAPortThatIsNoNumberOrOutOfRange) {
    for (const char* port : {"65536", "0x10000", "+80", "-1", "80x", "eighty"}) {
        const std::string path =
            write("[cloud]\nserver = cloud.test\nport = " + std::string(port) + "\nuser = u\n");
        RecorderAccount account;
        std::string reason;
        EXPECT_FALSE(readCloudAccount(path, &account, &reason)) << port;
        EXPECT_EQ(reason, path + ", line 3: port must be a number from 0 to 65535") << port;
    }
}

TEST_F(HostDemoSettings, TheShippedSettingsFileHoldsOnlyKnownKeys) {
    RecorderAccount fresh;
    RecorderAccount legacy;
    RecorderAccount cloud;
    CloudCameraSettings camera;
    std::string reason;
    ASSERT_TRUE(readRecorderAccount(KVR_DEMO_SETTINGS, "new-recorder", &fresh, &reason)) << reason;
    ASSERT_TRUE(readRecorderAccount(KVR_DEMO_SETTINGS, "old-recorder", &legacy, &reason)) << reason;
    ASSERT_TRUE(readCloudAccount(KVR_DEMO_SETTINGS, &cloud, &reason)) << reason;
    ASSERT_TRUE(readCloudCamera(KVR_DEMO_SETTINGS, &camera, &reason)) << reason;
    EXPECT_EQ(fresh.address, "192.168.10.20");
    EXPECT_EQ(fresh.port, 8000);
    EXPECT_EQ(fresh.user, "admin");
    EXPECT_EQ(fresh.password, "admin-test-pass");
    EXPECT_EQ(legacy.password, "old-test-pass");
}

struct RefusedLine {
    const char* text;
    const char* reason; // after "<file>, "
};

TEST_F(HostDemoSettings, RefusesAnyLineThatIsNoKnownKeyNamingItsLine) {
    const char kRecorder[] = "[new-recorder]\naddress = 10.0.0.1\nuser = admin\n";
    const RefusedLine cases[] = {
        {"pasword = secret",
         "line 4: unknown key 'pasword' in [new-recorder] (address, port, user, password)"},
        {"[cloud]\nserver = s\nuser = u\ncalendar = 2024-01",
         "line 7: unknown key 'calendar' in [cloud] (server, port, user, password)"},
        {"[new-recorders]",
         "line 4: unknown section [new-recorders] ([new-recorder], [old-recorder], [cloud], "
         "[cloud-camera])"},
        {"password secret", "line 4: expected [section] or key = value"},
        {" = secret", "line 4: unknown key '' in [new-recorder] (address, port, user, password)"},
    };
    for (const RefusedLine& row : cases) {
        const std::string path = write(kRecorder + std::string(row.text) + "\n");
        RecorderAccount account;
        std::string reason;
        EXPECT_FALSE(readRecorderAccount(path, "new-recorder", &account, &reason)) << row.text;
        EXPECT_EQ(reason, path + ", " + row.reason);
    }
    const std::string path = write("user = admin\n" + std::string(kRecorder));
    RecorderAccount account;
    std::string reason;
    EXPECT_FALSE(readRecorderAccount(path, "new-recorder", &account, &reason));
    EXPECT_EQ(reason, path + ", line 1: 'user' before any [section]");
}
