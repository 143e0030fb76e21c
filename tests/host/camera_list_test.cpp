// The camera list text as kvrhost reads it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/tours/camera_list.h"

namespace {

// Runs camera list texts through parseCameraList and checks the cameras that come out, in order,
// as key, peer and name. A table pairs each text with its expected cameras, and one test walks
// that table, null text included. A second test parses a short list and looks cameras up in it
// with findCamera.
struct ListCase {
    const char* label;
    const char* text;
    std::vector<std::vector<std::string>> cameras; // key, peer, name
};

const ListCase kLists[] = {
    {"the core's form",
     "CAM-1;PEER-1;Front door\nCAM-2;PEER-2;Yard\n",
     {{"CAM-1", "PEER-1", "Front door"}, {"CAM-2", "PEER-2", "Yard"}}},
    {"no newline at the end", "CAM-1;PEER-1;Front", {{"CAM-1", "PEER-1", "Front"}}},
    {"a name with ';' and a line ending in CR",
     "CAM-1;PEER-1;Front; left\r\n",
     {{"CAM-1", "PEER-1", "Front; left"}}},
    {"an empty name", "CAM-1;PEER-1;\n", {{"CAM-1", "PEER-1", ""}}},
    {"lines without a key or a peer skipped",
     "\nno separators\nCAM-1;PEER-1\n;PEER-2;x\nCAM-3;;y\n"
     "CAM-4;PEER-4;Garage\n",
     {{"CAM-4", "PEER-4", "Garage"}}},
    {"empty", "", {}},
    {"null", nullptr, {}},
};

} // namespace

TEST(HostCameraList, ReadsOneCameraPerLine) {
    for (const ListCase& list : kLists) {
        SCOPED_TRACE(list.label);
        const std::vector<ListedCamera> cameras = parseCameraList(list.text);
        // A differing count ends the test here, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(cameras.size(), list.cameras.size());
        for (size_t i = 0; i < cameras.size(); ++i) {
            EXPECT_EQ(cameras[i].key, list.cameras[i][0]);
            EXPECT_EQ(cameras[i].peer, list.cameras[i][1]);
            EXPECT_EQ(cameras[i].name, list.cameras[i][2]);
        }
    }
}

TEST(HostCameraList, FindsACameraByItsWholeKey) {
    // CAM-10 stands before CAM-1, so a lookup that accepted a prefix would return PEER-10 here.
    const std::vector<ListedCamera> cameras =
        parseCameraList("CAM-10;PEER-10;Ten\nCAM-1;PEER-1;One\n");
    ASSERT_NE(findCamera(cameras, "CAM-1"), nullptr);
    EXPECT_EQ(findCamera(cameras, "CAM-1")->peer, "PEER-1");
    EXPECT_EQ(findCamera(cameras, "CAM"), nullptr);
}
