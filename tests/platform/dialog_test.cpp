// Modeless dialogs from a resource id: WM_INITDIALOG, the dialog procedure's result rule,
// destruction, and the relay pattern of a dialog thread ended from another thread.
#include "tests/platform/test_dialog.h"
#include "tests/platform/test_window.h"
#include "tests/platform/window_thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <ostream>
#include <vector>

namespace {

// Creates modeless dialogs from a template resource and checks what their procedure hears, what a
// send to them returns and what goes away with them. Most tests pass a DialogRecord as the init
// value; recordingDialogProc attaches it to the dialog at WM_INITDIALOG, then logs messages into
// it and takes its answers from it. The relay test instead runs a frame and its dialog on a second
// thread, where a WM_DESTROY sent from the test thread travels from dialog to frame and ends the
// message loop.
HINSTANCE program() {
    return GetModuleHandleA(nullptr);
}

// What a dialog saw, and how its procedure answers; the dialog keeps it in DWLP_USER.
struct DialogRecord {
    std::vector<UINT> messages; // WM_INITDIALOG, WM_DESTROY and WM_APP and up
    HWND initDialogWindow = nullptr;
    WPARAM initDialogFocus = 0;
    std::map<UINT, INT_PTR> answers; // the procedure's return per message; FALSE if absent
    LONG_PTR messageResult = 0;      // left in DWLP_MSGRESULT when it answers TRUE

    bool saw(UINT message) const {
        return std::find(messages.begin(), messages.end(), message) != messages.end();
    }
};

// The record arrives as the lParam of WM_INITDIALOG and is stored before it is read back, so that
// same call can already log into it. Messages that come earlier during creation find a null
// pointer and go unrecorded.
INT_PTR CALLBACK recordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    }
    auto* record = reinterpret_cast<DialogRecord*>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (record == nullptr) {
        return FALSE;
    }
    if (message == WM_INITDIALOG) {
        record->initDialogWindow = dialog;
        record->initDialogFocus = wParam;
    }
    if (message == WM_INITDIALOG || message == WM_DESTROY || message >= WM_APP) {
        record->messages.push_back(message);
    }
    auto answer = record->answers.find(message);
    if (answer == record->answers.end()) {
        // TRUE for WM_INITDIALOG lets the system give the focus to the control named in wParam;
        // FALSE for the others leaves them to default handling.
        return message == WM_INITDIALOG ? TRUE : FALSE;
    }
    // The dialog manager reads DWLP_MSGRESULT after the procedure returns TRUE, so the value has
    // to be in place before the return.
    if (answer->second != FALSE) {
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, record->messageResult);
    }
    return answer->second;
}

// The dialog keeps the bare pointer and uses it up to WM_DESTROY, so the record must outlive the
// dialog. With no owner given, the dialog is a top-level window that the test destroys itself.
HWND createTestDialog(DialogRecord* record, HWND owner = nullptr) {
    return CreateDialogParamA(program(), MAKEINTRESOURCEA(IDD_TEST_DIALOG), owner,
                              recordingDialogProc, reinterpret_cast<LPARAM>(record));
}

// Reads at most 63 characters plus the terminator; longer text would be cut.
std::string textOf(HWND dialog, int controlId) {
    char text[64];
    GetDlgItemTextA(dialog, controlId, text, sizeof(text));
    return text;
}

TEST(Dialog, MadeFromItsResourceIdGetsWmInitDialogWithTheInitValue) {
    DialogRecord record;
    HWND dialog = createTestDialog(&record);
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(record.messages.empty()) << "the init value reached the procedure";
    EXPECT_EQ(record.messages.front(), static_cast<UINT>(WM_INITDIALOG));
    EXPECT_EQ(record.initDialogWindow, dialog);
    EXPECT_EQ(reinterpret_cast<HWND>(record.initDialogFocus), GetDlgItem(dialog, IDOK))
        << "the first control that takes the focus";

    char caption[64];
    GetWindowTextA(dialog, caption, sizeof(caption));
    EXPECT_STREQ(caption, TEST_DIALOG_CAPTION);
    EXPECT_EQ(textOf(dialog, IDOK), "OK");
    EXPECT_EQ(textOf(dialog, IDCANCEL), "Cancel");
    EXPECT_FALSE(IsWindowVisible(dialog)) << "the template has no WS_VISIBLE";
    EXPECT_EQ(FindWindowA("#32770", TEST_DIALOG_CAPTION), dialog);
    DestroyWindow(dialog);
}

// Creation fails at the resource lookup, before a window exists, so the procedure is not called
// and the record stays empty.
TEST(Dialog, AResourceIdTheModuleDoesNotHaveGivesNoDialog) {
    DialogRecord record;
    HWND dialog = CreateDialogParamA(program(), MAKEINTRESOURCEA(IDD_MISSING_DIALOG), nullptr,
                                     recordingDialogProc, reinterpret_cast<LPARAM>(&record));
    EXPECT_EQ(dialog, nullptr);
    EXPECT_TRUE(record.messages.empty());
}

struct ResultCase {
    UINT message;
    INT_PTR procedureAnswer;
    LRESULT sendResult;
};

void PrintTo(const ResultCase& c, std::ostream* out) {
    *out << "message " << c.message << " answered " << c.procedureAnswer;
}

class DialogResult : public testing::TestWithParam<ResultCase> {};

// A handled message answers with DWLP_MSGRESULT, except WM_INITDIALOG and its kind, which answer
// with the procedure's own value; an unhandled one gets the default.
TEST_P(DialogResult, FollowsTheDialogProcedureRule) {
    const ResultCase& c = GetParam();
    DialogRecord record;
    record.messageResult = 77;
    HWND dialog = createTestDialog(&record);
    ASSERT_NE(dialog, nullptr);
    // The answer is set after creation, so the WM_INITDIALOG sent while the dialog was being made
    // still got the default TRUE. For WM_APP + 1 the procedure then stores 77 and returns TRUE,
    // and the send yields 77; for WM_APP + 2 it returns FALSE and the send yields 0.
    record.answers[c.message] = c.procedureAnswer;
    // The record goes along as lParam because a repeated WM_INITDIALOG stores lParam in DWLP_USER
    // again; a zero there would detach the record and lose the prepared answer.
    EXPECT_EQ(SendMessageA(dialog, c.message, 0, reinterpret_cast<LPARAM>(&record)), c.sendResult);
    DestroyWindow(dialog);
}

INSTANTIATE_TEST_SUITE_P(Messages, DialogResult,
                         testing::Values(ResultCase{WM_APP + 1, TRUE, 77},
                                         ResultCase{WM_APP + 2, FALSE, 0},
                                         ResultCase{WM_INITDIALOG, TRUE, TRUE},
                                         ResultCase{WM_INITDIALOG, FALSE, FALSE}));

TEST(Dialog, DestroyingItSendsWmDestroyAndTakesItsControls) {
    DialogRecord record;
    HWND dialog = createTestDialog(&record);
    ASSERT_NE(dialog, nullptr);
    // The button's handle is fetched while the dialog exists, since it can't be looked up through
    // a destroyed parent.
    HWND okButton = GetDlgItem(dialog, IDOK);
    ASSERT_NE(okButton, nullptr);

    ASSERT_TRUE(DestroyWindow(dialog));
    EXPECT_TRUE(record.saw(WM_DESTROY));
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_FALSE(IsWindow(okButton));
}

// The system destroys owned windows along with their owner, so the dialog needs no DestroyWindow
// of its own here.
TEST(Dialog, DestroyingItsOwnerTakesTheDialogWithIt) {
    MessageHandler frameHandler = DefWindowProcA;
    HWND frame = createTestWindow("kvr dialog owner", &frameHandler);
    ASSERT_NE(frame, nullptr);
    DialogRecord record;
    HWND dialog = createTestDialog(&record, frame);
    ASSERT_NE(dialog, nullptr);

    ASSERT_TRUE(DestroyWindow(frame));
    EXPECT_TRUE(record.saw(WM_DESTROY));
    EXPECT_FALSE(IsWindow(dialog));
}

// The relay: a frame window and a dialog it owns on a thread of their own; the dialog passes
// WM_DESTROY on to the frame and quits, and the frame quits on WM_DESTROY.
HWND relayFrame = nullptr;
// Set by the frame's handler on the relay thread and read by the test thread, hence atomic.
std::atomic<bool> relayFrameHeardDestroy{false};

// Frame and dialog share a thread, so the send calls the frame's handler directly and returns
// before the dialog posts its own quit.
INT_PTR CALLBACK relayDialogProc(HWND, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        return TRUE;
    }
    if (message == WM_DESTROY) {
        SendMessageA(relayFrame, WM_DESTROY, 0, 0);
        PostQuitMessage(0);
    }
    return FALSE;
}

TEST(Dialog, WmDestroySentFromAnotherThreadEndsTheDialogThreadsLoop) {
    MessageHandler frameHandler = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_DESTROY) {
            relayFrameHeardDestroy = true;
            PostQuitMessage(0);
            return static_cast<LRESULT>(0);
        }
        return DefWindowProcA(window, message, wParam, lParam);
    };
    // Cleared before the relay thread starts, so the reset can't wipe out a value set by the
    // frame.
    relayFrameHeardDestroy = false;
    WindowThread relayThread([&] {
        relayFrame = createTestWindow("kvr relay frame", &frameHandler);
        ShowWindow(relayFrame, SW_HIDE);
        UpdateWindow(relayFrame);
        HWND dialog = CreateDialogParamA(program(), MAKEINTRESOURCEA(IDD_TEST_DIALOG), relayFrame,
                                         relayDialogProc, 0);
        ShowWindow(dialog, SW_HIDE);
        UpdateWindow(dialog);
        return dialog;
    });
    HWND dialog = relayThread.window();
    ASSERT_NE(dialog, nullptr);

    // DestroyWindow works only on the thread that made the window, but a WM_DESTROY message can be
    // sent from anywhere. It destroys nothing by itself: it makes the procedures post the quit,
    // and the windows go when their thread ends.
    SendMessageA(dialog, WM_DESTROY, 0, 0);
    EXPECT_EQ(relayThread.waitForEnd(), 0);
    EXPECT_TRUE(relayFrameHeardDestroy);
    EXPECT_FALSE(IsWindow(dialog)) << "the ended thread took its windows";
}

} // namespace
