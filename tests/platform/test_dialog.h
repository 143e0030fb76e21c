// The dialog resource of the platform tests: test_dialog.rc on Windows, test_dialog_template.cpp
// elsewhere. Shaped like the new-device relay dialog.
#pragma once

#define IDD_TEST_DIALOG 300
#define IDD_MISSING_DIALOG 399
#define TEST_DIALOG_CAPTION "kvr test dialog"
