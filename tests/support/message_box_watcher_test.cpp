// The watcher against plain MessageBoxA calls: the stand-in's on Linux, real boxes under Wine.
#include "tests/support/message_box_watcher.h"

#include <gtest/gtest.h>

#include <ostream>
#include <thread>

namespace {

struct BoxCase {
    const char* text;
    const char* caption;
    UINT type;
};

// GoogleTest finds this through the namespace of BoxCase and uses it to print the parameter of a
// case.
void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << c.caption << " / " << c.type;
}

class WatchedBox : public testing::TestWithParam<BoxCase> {};

TEST_P(WatchedBox, IsSeenWithItsTextCaptionAndButtonsAndAnsweredOk) {
    const BoxCase& c = GetParam();
    // The watcher has to exist before the box, as it takes no box shown earlier. MessageBoxA
    // returns once the box is answered, so wait() reports something already over here.
    MessageBoxWatcher watcher(c.caption);
    int answer = MessageBoxA(nullptr, c.text, c.caption, c.type);
    SeenMessageBox seen = watcher.wait();

    EXPECT_EQ(answer, IDOK);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, c.text);
    EXPECT_EQ(seen.caption, c.caption);
    // MB_TYPEMASK keeps the button part: the third case has MB_ICONERROR, 0x10, alone, which
    // leaves 0, MB_OK.
    EXPECT_EQ(seen.buttons, c.type & MB_TYPEMASK);
    if (seen.type) {
        EXPECT_EQ(*seen.type, c.type);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, WatchedBox,
    testing::Values(BoxCase{"CQuorvinNewDev fun1()", "MessageBox", MB_OKCANCEL},
                    BoxCase{"CQuorvinNewDev fun2()", "MessageBox", MB_OK},
                    BoxCase{"This program requires Windows NT!", "Wrong", MB_ICONERROR}));

TEST(MessageBoxWatcher, SeesABoxShownOnAnotherThread) {
    MessageBoxWatcher watcher("kvr box of another thread");
    int answer = 0;
    std::thread shower([&] {
        answer = MessageBoxA(nullptr, "from a thread", "kvr box of another thread", MB_OK);
    });
    SeenMessageBox seen = watcher.wait();
    // wait() can return before MessageBoxA does, so answer may be read only after the join; a
    // thread destroyed unjoined would also end the program.
    shower.join();
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, "from a thread");
    EXPECT_EQ(answer, IDOK);
}

TEST(MessageBoxWatcher, SeesTheOwnerOfABox) {
    HWND owner = CreateWindowA("Static", "kvr box owner", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    // With a null owner the check below would compare null with null and prove nothing.
    ASSERT_NE(owner, nullptr);
    {
        MessageBoxWatcher watcher("kvr owned box");
        MessageBoxA(owner, "owned", "kvr owned box", MB_OK);
        EXPECT_EQ(watcher.wait().owner, owner);
    }
    MessageBoxWatcher watcher("kvr box without owner");
    MessageBoxA(nullptr, "free", "kvr box without owner", MB_OK);
    EXPECT_EQ(watcher.wait().owner, nullptr);
    DestroyWindow(owner);
}

TEST(MessageBoxWatcher, TwoWatchersEachSeeTheBoxWithTheirCaption) {
    MessageBoxWatcher first("kvr first caption");
    MessageBoxWatcher second("kvr second caption");
    MessageBoxA(nullptr, "one", "kvr first caption", MB_OK);
    MessageBoxA(nullptr, "two", "kvr second caption", MB_OK);
    // Waits in the reverse of the order shown, so neither watcher may lose its box or take the
    // other's.
    EXPECT_EQ(second.wait().text, "two");
    EXPECT_EQ(first.wait().text, "one");
}

TEST(MessageBoxWatcher, ReportsNoBoxWhenNoneCameAfterIt) {
    {
        MessageBoxWatcher earlier("kvr unwatched caption");
        MessageBoxA(nullptr, "before the watcher", "kvr unwatched caption", MB_OK);
        ASSERT_TRUE(earlier.wait().shown);
    }
    // With no box to come, wait() uses its whole time, so this is 300 ms rather than the default
    // 30 seconds. The earlier box has the same caption and must not count.
    MessageBoxWatcher watcher("kvr unwatched caption", 300);
    EXPECT_FALSE(watcher.wait().shown);
}

} // namespace
