// What only the stand-in does: answering message boxes by itself, and what it lets Linux tests
// see of boxes, windows and dialog templates.
#include "platform/win32_dialog_template.h"
#include "platform/win32_standin_hooks.h"
#include "tests/platform/test_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <thread>

namespace {

HINSTANCE program() {
    return GetModuleHandleA(nullptr);
}

struct AnswerCase {
    UINT type;
    int answer;
};

// GoogleTest finds this by argument-dependent lookup and uses it in place of a raw byte dump. The
// type is printed in decimal, so MB_OKCANCEL | MB_DEFBUTTON2, which is 1 + 256, shows as "type
// 257".
void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << "type " << c.type;
}

class StandinMessageBox : public testing::TestWithParam<AnswerCase> {};

TEST_P(StandinMessageBox, AnswersWithItsDefaultButton) {
    EXPECT_EQ(MessageBoxA(nullptr, "text", "kvr answer", GetParam().type), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Types, StandinMessageBox,
    testing::Values(AnswerCase{MB_OK, IDOK}, AnswerCase{MB_OKCANCEL, IDOK},
                    AnswerCase{MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL}, AnswerCase{MB_YESNO, IDYES},
                    AnswerCase{MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
                    // A default past the last button falls back to the first.
                    AnswerCase{MB_YESNO | MB_DEFBUTTON3, IDYES}, AnswerCase{MB_ICONERROR, IDOK},
                    AnswerCase{MB_CANCELTRYCONTINUE | MB_DEFBUTTON2, IDTRYAGAIN},
                    // No such set of buttons: no box.
                    AnswerCase{0x0000000F, 0}));

TEST(StandinHooks, RecordEveryBoxWithOwnerTextCaptionAndType) {
    // The record is shared by the whole process and other tests add to it, so the two boxes are
    // looked for from this count on, at before and before + 1, rather than at 0 and 1.
    size_t before = kvr_standin::shownMessageBoxes().size();
    // No window has this handle; the value only has to come back unchanged in the record.
    HWND owner = reinterpret_cast<HWND>(0x1234);
    MessageBoxA(owner, "CQuorvinNewDev fun1()", "MessageBox", MB_OKCANCEL);
    MessageBoxA(nullptr, "This program requires Windows NT!", "Wrong", MB_ICONERROR);

    std::vector<kvr_standin::ShownMessageBox> boxes = kvr_standin::shownMessageBoxes();
    ASSERT_EQ(boxes.size(), before + 2);
    EXPECT_EQ(boxes[before].owner, owner);
    EXPECT_EQ(boxes[before].text, "CQuorvinNewDev fun1()");
    EXPECT_EQ(boxes[before].caption, "MessageBox");
    EXPECT_EQ(boxes[before].type, static_cast<UINT>(MB_OKCANCEL));
    EXPECT_EQ(boxes[before + 1].owner, nullptr);
    EXPECT_EQ(boxes[before + 1].caption, "Wrong");
    EXPECT_EQ(boxes[before + 1].type, static_cast<UINT>(MB_ICONERROR));
}

TEST(StandinHooks, WaitForMessageBoxSeesOnlyLaterBoxesWithItsCaption) {
    MessageBoxA(nullptr, "earlier", "kvr awaited", MB_OK);
    // The count doubles as the index of the next box. If only the earlier box is recorded, first
    // is 1 and the search skips index 0, though its caption matches.
    size_t first = kvr_standin::shownMessageBoxes().size();
    kvr_standin::ShownMessageBox seen{};
    // This wait is meant to run out, so its bound is small. The one below expects a box, and its
    // large bound matters only on failure.
    EXPECT_FALSE(kvr_standin::waitForMessageBox("kvr awaited", first, 100, &seen));

    // The boxes may appear before or during the wait below. Either works, because first was taken
    // before the thread started. The box with the other caption comes first to show that it is
    // passed over.
    std::thread shower([] {
        MessageBoxA(nullptr, "other caption", "kvr not awaited", MB_OK);
        MessageBoxA(nullptr, "later", "kvr awaited", MB_YESNO);
    });
    ASSERT_TRUE(kvr_standin::waitForMessageBox("kvr awaited", first, 30000, &seen));
    EXPECT_EQ(seen.text, "later");
    EXPECT_EQ(seen.type, static_cast<UINT>(MB_YESNO));
    shower.join();
}

TEST(StandinHooks, LiveWindowsListADialogWithItsModuleOwnerAndControls) {
    HWND dialog =
        CreateDialogParamA(program(), MAKEINTRESOURCEA(IDD_TEST_DIALOG), nullptr, nullptr, 0);
    ASSERT_NE(dialog, nullptr);
    std::vector<kvr_standin::WindowInfo> windows = kvr_standin::liveWindows();
    auto found = std::find_if(windows.begin(), windows.end(),
                              [&](const kvr_standin::WindowInfo& w) { return w.handle == dialog; });
    ASSERT_NE(found, windows.end());
    // This is the class name Windows itself gives to dialog boxes.
    EXPECT_EQ(found->className, "#32770");
    EXPECT_EQ(found->text, TEST_DIALOG_CAPTION);
    EXPECT_EQ(found->module, program());
    EXPECT_EQ(found->thread, GetCurrentThreadId());

    std::vector<int> controlIds;
    // Controls are windows too and sit in the same flat list, tied to the dialog by their parent.
    // The comparison below also fixes their order, which is that of the template: OK, then Cancel.
    for (const kvr_standin::WindowInfo& window : windows) {
        if (window.parent == dialog) {
            controlIds.push_back(window.controlId);
            EXPECT_EQ(window.className, "Button");
        }
    }
    EXPECT_EQ(controlIds, (std::vector<int>{IDOK, IDCANCEL}));

    DestroyWindow(dialog);
    // The earlier vector is a snapshot and still holds the dialog, so the list is fetched again.
    // Destroying the dialog must have taken its controls along.
    windows = kvr_standin::liveWindows();
    EXPECT_TRUE(std::none_of(windows.begin(), windows.end(), [&](const kvr_standin::WindowInfo& w) {
        return w.handle == dialog || w.parent == dialog;
    }));
}

TEST(StandinHooks, DialogTemplatesAreRegisteredOncePerModuleAndId) {
    // The program's template arrived with the program, under the program's handle.
    EXPECT_EQ(KvrModuleHandleOf(reinterpret_cast<const void*>(&program)), program());
    EXPECT_EQ(kvr_standin::dialogTemplateIds(program()), (std::vector<int>{IDD_TEST_DIALOG}));

    KvrDialogTemplate empty{};
    // The id is what gets this refused: the same empty template is accepted on the next line under
    // an id that is still free.
    EXPECT_FALSE(KvrRegisterDialogTemplate(program(), IDD_TEST_DIALOG, &empty));
    ASSERT_TRUE(KvrRegisterDialogTemplate(program(), IDD_MISSING_DIALOG, &empty));
    EXPECT_EQ(kvr_standin::dialogTemplateIds(program()),
              (std::vector<int>{IDD_TEST_DIALOG, IDD_MISSING_DIALOG}));
    // The registration outlives the test unless it is removed, and the exact id list expected
    // above would then fail on a repeated run.
    EXPECT_TRUE(KvrUnregisterDialogTemplate(program(), IDD_MISSING_DIALOG));

    // The third member, the class name, is null. The id is free again by now, so the refusal below
    // can come only from this control.
    KvrDialogControl unnamedClass{"text", 1, nullptr, 0, 0, 0, 10, 10};
    KvrDialogTemplate broken{};
    broken.controls = &unnamedClass;
    broken.controlCount = 1;
    EXPECT_FALSE(KvrRegisterDialogTemplate(program(), IDD_MISSING_DIALOG, &broken));
}

TEST(StandinHooks, ADialogWithAControlOfAnUnknownClassIsNotCreated) {
    // Unlike a null class name, an unknown one passes registration and is noticed only when the
    // dialog is created.
    KvrDialogControl control{"text", 1, "NoSuchControlClass", 0, 0, 0, 10, 10};
    KvrDialogTemplate dialog{};
    dialog.caption = "kvr broken dialog";
    dialog.controls = &control;
    dialog.controlCount = 1;
    ASSERT_TRUE(KvrRegisterDialogTemplate(program(), IDD_MISSING_DIALOG, &dialog));
    EXPECT_EQ(
        CreateDialogParamA(program(), MAKEINTRESOURCEA(IDD_MISSING_DIALOG), nullptr, nullptr, 0),
        nullptr);
    // The failed creation must not leave a dialog behind without its control.
    EXPECT_EQ(FindWindowA(nullptr, "kvr broken dialog"), nullptr);
    // Frees the id for the other test that registers under it, and ends the registration before
    // the local template and control go out of scope.
    KvrUnregisterDialogTemplate(program(), IDD_MISSING_DIALOG);
}

TEST(StandinLimits, NamedEventsAreRefused) {
    // The refusal is a null handle with an error code, so a caller can tell it from an event that
    // was created.
    EXPECT_EQ(CreateEventA(nullptr, FALSE, FALSE, "kvr named event"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
}

} // namespace
