// A dialog resource on Linux: the module fills a template that reads like its .rc statement and
// registers it under its own handle and the resource id, where CreateDialogParamA finds it.
// On Windows the same dialog is an .rc resource compiled into the module.
#pragma once

#if defined(_WIN32)
#error "On Windows a dialog is an .rc resource"
#endif

#include "platform/win32.h"

#include <cstddef>

// CONTROL "text", id, class, style, x, y, cx, cy
struct KvrDialogControl {
    const char* text;
    int id;
    const char* className; // "Button", "Static" or "Edit"
    DWORD style;           // WS_CHILD and WS_VISIBLE are implied, as in an .rc
    short x;               // position and size in dialog units
    short y;
    short cx;
    short cy;
};

// id DIALOGEX x, y, cx, cy / STYLE / EXSTYLE / CAPTION / FONT size, "name" / BEGIN controls END
struct KvrDialogTemplate {
    short x;
    short y;
    short cx;
    short cy;
    DWORD style;
    DWORD exStyle;
    const char* caption;
    WORD fontSize;
    const char* fontName;
    const KvrDialogControl* controls;
    size_t controlCount;
};

// Copies the template. FALSE if the module already has a dialog with this id.
KVR_WIN32_API BOOL KvrRegisterDialogTemplate(HINSTANCE module, int resourceId,
                                             const KvrDialogTemplate* dialog);
KVR_WIN32_API BOOL KvrUnregisterDialogTemplate(HINSTANCE module, int resourceId);

// Keeps a template registered under the handle of the module that holds this object, from its
// load to its unload, as a resource is part of its DLL.
class KvrDialogResource {
public:
    KvrDialogResource(int resourceId, const KvrDialogTemplate& dialog)
        : module_(KvrModuleHandleOf(this)), resourceId_(resourceId) {
        KvrRegisterDialogTemplate(module_, resourceId_, &dialog);
    }
    ~KvrDialogResource() { KvrUnregisterDialogTemplate(module_, resourceId_); }
    KvrDialogResource(const KvrDialogResource&) = delete;
    KvrDialogResource& operator=(const KvrDialogResource&) = delete;

private:
    HINSTANCE module_;
    int resourceId_;
};

// KVR_DIALOG_RESOURCE(101, relayDialog); once per dialog, in one source file of the module.
#define KVR_DIALOG_RESOURCE(resourceId, dialog)                                                    \
    static const KvrDialogResource kvrDialogResource##resourceId(resourceId, dialog)
