// The fun1/fun2 boxes: real boxes under Wine, the stand-in's record on Linux.
#include <gtest/gtest.h>

#include "legacydev/quorvin_old_dev.h"
#include "tests/support/message_box_watcher.h"

TEST(LegacydevWindows, FunOneAndTwoShowTheirBoxesWithNoOwner) {
    const struct {
        void (CQuorvinOldDev::*operation)();
        const char* text;
        UINT buttons;
    } cases[] = {
        {&CQuorvinOldDev::fun1, "CQuorvinOldDev fun1()", MB_OKCANCEL},
        {&CQuorvinOldDev::fun2, "CQuorvinOldDev fun2()", MB_OK},
    };
    CQuorvinOldDev plugin;
    for (const auto& c : cases) {
        // The watcher must exist before the call, because a real MessageBox does not return until
        // its box is closed and the watcher needs to see it meanwhile.
        MessageBoxWatcher watcher("MessageBox");
        (plugin.*c.operation)();
        const SeenMessageBox seen = watcher.wait();
        ASSERT_TRUE(seen.shown) << c.text;
        EXPECT_EQ(seen.text, c.text);
        EXPECT_EQ(seen.owner, nullptr) << c.text;
        // The buttons are compared only when the watcher could tell them; text and owner are
        // compared regardless.
        if (seen.buttons != SeenMessageBox::unknownButtons) {
            EXPECT_EQ(seen.buttons, c.buttons) << c.text;
        }
    }
}
