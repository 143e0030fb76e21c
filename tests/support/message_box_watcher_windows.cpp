// The watcher on Windows: a thread of its own looks for the real box by its caption, reads it
// and dismisses it with OK, while the thread that showed it waits inside MessageBoxA.
#include "tests/support/message_box_watcher.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iterator>
#include <thread>
#include <vector>

namespace {

// The box's text is a static control with this id.
const int messageTextId = 0xFFFF;
const DWORD pollInterval = 10;

struct ButtonRow {
    UINT buttons;
    std::vector<int> ids; // ascending
};

const ButtonRow buttonRows[] = {
    {MB_OK, {IDOK}},
    {MB_OKCANCEL, {IDOK, IDCANCEL}},
    {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}},
    {MB_YESNOCANCEL, {IDCANCEL, IDYES, IDNO}},
    {MB_YESNO, {IDYES, IDNO}},
    {MB_RETRYCANCEL, {IDCANCEL, IDRETRY}},
    {MB_CANCELTRYCONTINUE, {IDCANCEL, IDTRYAGAIN, IDCONTINUE}},
};

const int buttonIds[] = {IDOK,  IDCANCEL, IDABORT,    IDRETRY,   IDIGNORE,
                         IDYES, IDNO,     IDTRYAGAIN, IDCONTINUE};

// The buttons a box shows, ascending by id.
std::vector<int> visibleButtons(HWND box) {
    std::vector<int> ids;
    for (int id : buttonIds) {
        HWND button = GetDlgItem(box, id);
        if (button != nullptr && IsWindowVisible(button)) {
            ids.push_back(id);
        }
    }
    return ids;
}

UINT buttonsOf(HWND box) {
    std::vector<int> shown = visibleButtons(box);
    for (const ButtonRow& row : buttonRows) {
        if (row.ids == shown) {
            return row.buttons;
        }
    }
    return SeenMessageBox::unknownButtons;
}

std::string windowText(HWND window, int controlId) {
    char text[1024] = "";
    if (controlId == 0) {
        GetWindowTextA(window, text, sizeof(text));
    } else {
        GetDlgItemTextA(window, controlId, text, sizeof(text));
    }
    return text;
}

} // namespace

class MessageBoxWatcher::Watch {
public:
    Watch(const std::string& caption, DWORD milliseconds)
        : caption_(caption),
          deadline_(std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds)),
          thread_([this] { seen_ = watch(); }) {}

    ~Watch() {
        stop_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    SeenMessageBox wait() {
        if (thread_.joinable()) {
            thread_.join();
        }
        return seen_;
    }

private:
    bool timeLeft() const { return !stop_ && std::chrono::steady_clock::now() < deadline_; }

    SeenMessageBox watch() {
        while (timeLeft()) {
            HWND box = FindWindowA("#32770", caption_.c_str());
            // Visible once the box has its text and buttons.
            if (box != nullptr && IsWindowVisible(box)) {
                return readAndDismiss(box);
            }
            Sleep(pollInterval);
        }
        return SeenMessageBox();
    }

    SeenMessageBox readAndDismiss(HWND box) {
        SeenMessageBox seen;
        seen.shown = true;
        seen.text = windowText(box, messageTextId);
        seen.caption = windowText(box, 0);
        seen.owner = reinterpret_cast<HWND>(GetWindowLongPtrA(box, GWLP_HWNDPARENT));
        seen.buttons = buttonsOf(box);
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        // Gone before the next box with the same caption can be looked for.
        while (IsWindow(box) && timeLeft()) {
            Sleep(pollInterval);
        }
        return seen;
    }

    std::string caption_;
    std::chrono::steady_clock::time_point deadline_;
    std::atomic<bool> stop_{false};
    SeenMessageBox seen_;
    std::thread thread_;
};

MessageBoxWatcher::MessageBoxWatcher(const std::string& caption, DWORD milliseconds)
    : watch_(std::make_unique<Watch>(caption, milliseconds)) {}

MessageBoxWatcher::~MessageBoxWatcher() = default;

SeenMessageBox MessageBoxWatcher::wait() {
    return watch_->wait();
}
