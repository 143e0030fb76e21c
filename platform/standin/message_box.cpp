// Message boxes: nobody is there to click, so a box is printed, remembered for the tests and
// answered with its default button.
#include "platform/win32.h"
#include "platform/win32_standin_hooks.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>

#include "standins/common/unload_owned.h"

namespace {

// Ties a button set to its ids, so a box type can be turned into a row and then into the id of one
// button.
struct ButtonRow {
    UINT buttons; // the MB_TYPEMASK part of the type
    int count;
    int ids[3]; // left to right
};

const ButtonRow buttonRows[] = {
    {MB_OK, 1, {IDOK}},
    {MB_OKCANCEL, 2, {IDOK, IDCANCEL}},
    {MB_ABORTRETRYIGNORE, 3, {IDABORT, IDRETRY, IDIGNORE}},
    {MB_YESNOCANCEL, 3, {IDYES, IDNO, IDCANCEL}},
    {MB_YESNO, 2, {IDYES, IDNO}},
    {MB_RETRYCANCEL, 2, {IDRETRY, IDCANCEL}},
    {MB_CANCELTRYCONTINUE, 3, {IDCANCEL, IDTRYAGAIN, IDCONTINUE}},
};

const ButtonRow* buttonRowOf(UINT type) {
    for (const ButtonRow& row : buttonRows) {
        // The mask drops the icon and default-button bits: MB_YESNO with MB_ICONQUESTION is 0x24,
        // and 0x24 & 0xF is 4, which matches the MB_YESNO row.
        if (row.buttons == (type & MB_TYPEMASK)) {
            return &row;
        }
    }
    return nullptr;
}

// A default beyond the last button falls back to the first, as on Windows.
int defaultButton(const ButtonRow& row, UINT type) {
    // MB_DEFBUTTON2 is 0x100, so position is 1 and an MB_YESNO box answers IDNO. MB_DEFBUTTON3
    // gives 2, past its two buttons, so the answer is IDYES.
    UINT position = (type & MB_DEFMASK) >> 8;
    return position < static_cast<UINT>(row.count) ? row.ids[position] : row.ids[0];
}

struct ShownBoxes {
    std::mutex lock;
    std::condition_variable added;
    std::vector<kvr_standin::ShownMessageBox> boxes;
};

UnloadOwned<ShownBoxes> ownedBoxes;

ShownBoxes& shownBoxes() {
    return ownedBoxes.get();
}

// Works on a copy, so the remembered box keeps its line breaks; "\r\n" becomes two spaces.
std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

// The caller holds the lock. A first at or past the end finds nothing, and seen is written only on
// a match.
bool findBox(const std::vector<kvr_standin::ShownMessageBox>& boxes, const std::string& caption,
             size_t first, kvr_standin::ShownMessageBox* seen) {
    for (size_t i = first; i < boxes.size(); ++i) {
        if (boxes[i].caption == caption) {
            if (seen != nullptr) {
                *seen = boxes[i];
            }
            return true;
        }
    }
    return false;
}

} // namespace

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    const ButtonRow* row = buttonRowOf(type);
    if (row == nullptr) {
        SetLastError(ERROR_INVALID_MSGBOX_STYLE);
        return 0;
    }
    kvr_standin::ShownMessageBox box{owner, text != nullptr ? text : "",
                                     caption != nullptr ? caption : "Error", type};
    std::fprintf(stderr, "message box \"%s\": %s\n", oneLine(box.caption).c_str(),
                 oneLine(box.text).c_str());

    ShownBoxes& shown = shownBoxes();
    {
        std::lock_guard<std::mutex> guard(shown.lock);
        shown.boxes.push_back(box);
    }
    // The box is already in the list, so a woken waiter finds it when it rechecks under the lock.
    shown.added.notify_all();
    return defaultButton(*row, type);
}

namespace kvr_standin {

std::vector<ShownMessageBox> shownMessageBoxes() {
    ShownBoxes& shown = shownBoxes();
    std::lock_guard<std::mutex> guard(shown.lock);
    return shown.boxes;
}

// Returns at once if a matching box is already there. To wait for a new one, pass the number of
// boxes shown so far as first.
bool waitForMessageBox(const std::string& caption, size_t first, DWORD milliseconds,
                       ShownMessageBox* seen) {
    ShownBoxes& shown = shownBoxes();
    std::unique_lock<std::mutex> guard(shown.lock);
    // One fixed deadline, so boxes with other captions do not restart the timeout.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    return shown.added.wait_until(guard, deadline,
                                  [&] { return findBox(shown.boxes, caption, first, seen); });
}

} // namespace kvr_standin
