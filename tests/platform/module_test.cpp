// Modules: the entry a module gets at load and unload, the handle it gets, the dialogs it owns,
// and its windows, which the whole process shares.
#include "tests/platform/probe_module.h"

#include <gtest/gtest.h>

namespace {

// GetProcAddress gives a generic function; each export has its own type.
template <typename Function> Function exported(HMODULE module, const char* name) {
    // The step through void* avoids the warning compilers give for casting directly between unlike
    // function types. A name the module doesn't export stays null through both casts, so the tests
    // assert each result before calling it.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The detach report is a plain function pointer and can't carry captures, so what it saw goes into
// globals that the test resets itself.
HINSTANCE reportedDetach = nullptr;
int detachCount = 0;

void recordDetach(HINSTANCE module) {
    reportedDetach = module;
    ++detachCount;
}

class ProbeModule : public testing::Test {
protected:
    void SetUp() override {
        module_ = LoadLibraryA(KVR_PROBE_MODULE_FILE);
        ASSERT_NE(module_, nullptr) << KVR_PROBE_MODULE_FILE;
    }
    void TearDown() override {
        // Null here means that loading failed or that the test already unloaded the module itself;
        // freeing it again would release a reference the fixture doesn't hold.
        if (module_ != nullptr) {
            FreeLibrary(module_);
        }
    }
    HMODULE module_ = nullptr;
};

TEST_F(ProbeModule, LoadingCallsItsEntryOnceWithItsOwnHandle) {
    auto attachedModule = exported<ProbeAttachedModuleFunction>(module_, "ProbeAttachedModule");
    auto attachCount = exported<ProbeAttachCountFunction>(module_, "ProbeAttachCount");
    ASSERT_NE(attachedModule, nullptr);
    ASSERT_NE(attachCount, nullptr);
    EXPECT_EQ(attachedModule(), module_);
    EXPECT_EQ(attachCount(), 1);
    // A module has a handle of its own, distinct from the one that stands for the running program.
    EXPECT_NE(module_, GetModuleHandleA(nullptr));
    EXPECT_EQ(GetProcAddress(module_, "NoSuchExport"), nullptr);
}

TEST_F(ProbeModule, UnloadingCallsItsEntryWithDetachAndTheSameHandle) {
    auto setDetachReport = exported<ProbeSetDetachReportFunction>(module_, "ProbeSetDetachReport");
    ASSERT_NE(setDetachReport, nullptr);
    setDetachReport(recordDetach);
    reportedDetach = nullptr;
    detachCount = 0;

    // The member is cleared before the unload, since TearDown runs even when an assertion below
    // ends the test early and would free the handle a second time.
    HMODULE loaded = module_;
    module_ = nullptr;
    ASSERT_TRUE(FreeLibrary(loaded));
    EXPECT_EQ(detachCount, 1);
    EXPECT_EQ(reportedDetach, loaded);
}

TEST_F(ProbeModule, ItsDialogResourceIsFoundUnderItsHandleOnly) {
    HWND dialog =
        CreateDialogParamA(module_, MAKEINTRESOURCEA(PROBE_DIALOG_ID), nullptr, nullptr, 0);
    ASSERT_NE(dialog, nullptr);
    char caption[64];
    GetWindowTextA(dialog, caption, sizeof(caption));
    EXPECT_STREQ(caption, PROBE_DIALOG_CAPTION);
    DestroyWindow(dialog);

    // The same id under the program's handle must find nothing: a dialog resource is looked up in
    // the module named by the handle, not across the process.
    EXPECT_EQ(CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(PROBE_DIALOG_ID),
                                 nullptr, nullptr, 0),
              nullptr);
}

TEST_F(ProbeModule, AWindowItCreatesIsFoundAndAnsweredFromTheProgram) {
    auto createWindow = exported<ProbeCreateWindowFunction>(module_, "ProbeCreateWindow");
    auto destroyWindow = exported<ProbeDestroyWindowFunction>(module_, "ProbeDestroyWindow");
    ASSERT_NE(createWindow, nullptr);
    ASSERT_NE(destroyWindow, nullptr);
    HWND window = createWindow();
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(FindWindowA(nullptr, PROBE_WINDOW_TITLE), window);
    EXPECT_EQ(SendMessageA(window, PROBE_WINDOW_QUESTION, 0, 0), PROBE_WINDOW_ANSWER);
    // This has to happen while the module is still loaded, because the window's procedure is code
    // inside it.
    destroyWindow(window);
    EXPECT_FALSE(IsWindow(window));
}

} // namespace
