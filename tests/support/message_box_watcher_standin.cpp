// The watcher on Linux: the stand-in answered the box when it was shown and kept a record.
#include "tests/support/message_box_watcher.h"

#include "platform/win32_standin_hooks.h"

#include <chrono>

class MessageBoxWatcher::Watch {
public:
    // The deadline and the number of boxes already shown are taken here, so time spent before
    // wait() counts and an earlier box with the same caption is passed over.
    Watch(const std::string& caption, DWORD milliseconds)
        : caption_(caption),
          deadline_(std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds)),
          first_(kvr_standin::shownMessageBoxes().size()) {}

    SeenMessageBox wait() {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline_ - std::chrono::steady_clock::now());
        // Past the deadline the difference is negative, and cast to DWORD without this test, -1
        // would become a wait of 4294967295 ms.
        DWORD milliseconds = left.count() > 0 ? static_cast<DWORD>(left.count()) : 0;
        kvr_standin::ShownMessageBox box;
        if (!kvr_standin::waitForMessageBox(caption_, first_, milliseconds, &box)) {
            return SeenMessageBox();
        }
        SeenMessageBox seen;
        seen.shown = true;
        seen.text = box.text;
        seen.caption = box.caption;
        seen.owner = box.owner;
        seen.buttons = box.type & MB_TYPEMASK;
        seen.type = box.type;
        return seen;
    }

private:
    std::string caption_;
    std::chrono::steady_clock::time_point deadline_;
    size_t first_;
};

MessageBoxWatcher::MessageBoxWatcher(const std::string& caption, DWORD milliseconds)
    : watch_(std::make_unique<Watch>(caption, milliseconds)) {}

// Defined where Watch is complete, because the unique_ptr has to delete it and the header only
// declares it.
MessageBoxWatcher::~MessageBoxWatcher() = default;

SeenMessageBox MessageBoxWatcher::wait() {
    return watch_->wait();
}
