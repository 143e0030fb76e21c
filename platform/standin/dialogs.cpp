// Dialog templates registered by modules, and the modeless dialogs made from them.
#include "platform/standin/user_state.h"
#include "platform/win32_dialog_template.h"
#include "platform/win32_standin_hooks.h"

#include <map>
#include <mutex>
#include <utility>

#include "standins/common/unload_owned.h"

namespace {

// Holds its own strings, so a registered template doesn't depend on the registering module's
// memory.
struct ControlCopy {
    std::string text;
    int id;
    std::string className;
    DWORD style;
    short x;
    short y;
    short cx;
    short cy;
};

struct TemplateCopy {
    short x;
    short y;
    short cx;
    short cy;
    DWORD style;
    DWORD exStyle;
    std::string caption;
    std::vector<ControlCopy> controls;
};

using TemplateKey = std::pair<HINSTANCE, int>;

// The lock guards byKey. The key pairs module and id, so two modules can use the same id for
// different dialogs.
struct Templates {
    std::mutex lock;
    std::map<TemplateKey, TemplateCopy> byKey;
};

UnloadOwned<Templates> ownedTemplates;

Templates& templates() {
    return ownedTemplates.get();
}

// A std::string must not be built from a null pointer, so null becomes empty text.
std::string textOrEmpty(const char* text) {
    return text != nullptr ? text : "";
}

// Rejects what copyOf couldn't read: a null array with a count above 0, or a control without a
// class name. A null caption or control text is fine, because it is copied as empty.
bool validTemplate(const KvrDialogTemplate* dialog) {
    if (dialog == nullptr || (dialog->controlCount > 0 && dialog->controls == nullptr)) {
        return false;
    }
    for (size_t i = 0; i < dialog->controlCount; ++i) {
        if (dialog->controls[i].className == nullptr) {
            return false;
        }
    }
    return true;
}

// Expects a template that validTemplate has accepted, since class names are turned into strings
// without a null check.
TemplateCopy copyOf(const KvrDialogTemplate& dialog) {
    TemplateCopy copy{dialog.x,
                      dialog.y,
                      dialog.cx,
                      dialog.cy,
                      dialog.style,
                      dialog.exStyle,
                      textOrEmpty(dialog.caption),
                      {}};
    for (size_t i = 0; i < dialog.controlCount; ++i) {
        const KvrDialogControl& control = dialog.controls[i];
        copy.controls.push_back({textOrEmpty(control.text), control.id, control.className,
                                 control.style, control.x, control.y, control.cx, control.cy});
    }
    return copy;
}

// Templates are found by number only. A name made with MAKEINTRESOURCE(101) is a pointer whose
// value is 101, which becomes the id in the key; a real string fails at once.
bool findTemplate(HINSTANCE module, LPCSTR name, TemplateCopy* found) {
    if (!IS_INTRESOURCE(name)) {
        return false;
    }
    int id = static_cast<int>(reinterpret_cast<ULONG_PTR>(name));
    Templates& registered = templates();
    // The template is copied out under the lock, so the caller creates windows and runs their
    // procedures without holding it. A procedure can then open another dialog or unregister a
    // template without deadlock.
    std::lock_guard<std::mutex> guard(registered.lock);
    auto entry = registered.byKey.find({module, id});
    if (entry == registered.byKey.end()) {
        return false;
    }
    *found = entry->second;
    return true;
}

// The first control that takes the focus, as WM_INITDIALOG reports it.
HWND addControls(HWND dialog, HINSTANCE module, const std::vector<ControlCopy>& controls,
                 bool* allMade) {
    HWND focus = nullptr;
    *allMade = true;
    for (const ControlCopy& control : controls) {
        // For a child window the menu parameter carries the control's id, which is how GetDlgItem
        // finds it later.
        HWND made = CreateWindowExA(
            0, control.className.c_str(), control.text.c_str(),
            control.style | WS_CHILD | WS_VISIBLE, control.x, control.y, control.cx, control.cy,
            dialog, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(control.id)), module, nullptr);
        // Stops at the first failure and leaves the controls already made; the caller destroys the
        // dialog, and its children go with it.
        if (made == nullptr) {
            *allMade = false;
            return nullptr;
        }
        if (focus == nullptr && (control.style & WS_TABSTOP) != 0) {
            focus = made;
        }
    }
    return focus;
}

} // namespace

BOOL KvrRegisterDialogTemplate(HINSTANCE module, int resourceId, const KvrDialogTemplate* dialog) {
    // Ids outside 1 to 0xFFFF can't be told from a null name or a string pointer, so findTemplate
    // could never be asked for them properly.
    if (resourceId < 1 || resourceId > 0xFFFF || !validTemplate(dialog)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Templates& registered = templates();
    std::lock_guard<std::mutex> guard(registered.lock);
    // emplace doesn't replace an entry: a second registration under the same key fails, and the
    // first template stays.
    bool added = registered.byKey.emplace(TemplateKey(module, resourceId), copyOf(*dialog)).second;
    if (!added) {
        SetLastError(ERROR_ALREADY_EXISTS);
    }
    return added ? TRUE : FALSE;
}

// Dialogs already open are not affected, since they were built from a copy.
BOOL KvrUnregisterDialogTemplate(HINSTANCE module, int resourceId) {
    Templates& registered = templates();
    std::lock_guard<std::mutex> guard(registered.lock);
    return registered.byKey.erase({module, resourceId}) != 0 ? TRUE : FALSE;
}

HWND WINAPI CreateDialogParamA(HINSTANCE module, LPCSTR templateName, HWND owner,
                               DLGPROC dialogProc, LPARAM initParam) {
    TemplateCopy dialog;
    if (!findTemplate(module, templateName, &dialog)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    // WS_VISIBLE is held back so that the dialog isn't shown before its controls exist and
    // WM_INITDIALOG has been handled; it is applied at the end.
    HWND handle = CreateWindowExA(dialog.exStyle, WC_DIALOG, dialog.caption.c_str(),
                                  dialog.style & ~static_cast<DWORD>(WS_VISIBLE), dialog.x,
                                  dialog.y, dialog.cx, dialog.cy, owner, nullptr, module, nullptr);
    if (handle == nullptr) {
        return nullptr;
    }
    // Must come before the controls and WM_INITDIALOG, or the procedure would miss their messages.
    // Messages sent during the window's own creation find no procedure and get default handling.
    SetWindowLongPtrA(handle, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(dialogProc));
    bool allMade = false;
    HWND focus = addControls(handle, module, dialog.controls, &allMade);
    if (!allMade) {
        // The error is set after DestroyWindow because the messages sent on destruction may change
        // the last error.
        DestroyWindow(handle);
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    // The first tab-stop control travels in wParam, or null when there is none.
    SendMessageA(handle, WM_INITDIALOG, reinterpret_cast<WPARAM>(focus), initParam);
    // The procedure may have destroyed it already.
    if (!IsWindow(handle)) {
        return nullptr;
    }
    if ((dialog.style & WS_VISIBLE) != 0) {
        ShowWindow(handle, SW_SHOWNORMAL);
    }
    return handle;
}

namespace kvr_standin {

// The map is sorted by module and then by id, so the ids come out in ascending order. A module
// without templates gives an empty list.
std::vector<int> dialogTemplateIds(HINSTANCE module) {
    Templates& registered = templates();
    std::lock_guard<std::mutex> guard(registered.lock);
    std::vector<int> ids;
    for (const auto& entry : registered.byKey) {
        if (entry.first.first == module) {
            ids.push_back(entry.first.second);
        }
    }
    return ids;
}

} // namespace kvr_standin
