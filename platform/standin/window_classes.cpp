// Window classes, and the icons and cursors a class names.
#include "platform/standin/user_state.h"

namespace kvr_win32 {

namespace {

// Keeps the process-wide list of window classes in UserState and serves registration, lookup and
// removal over it. A request is checked, copied into a shared WindowClass and appended; the
// built-in classes enter the same list through addBuiltInClasses. findClass picks the class for a
// name and module, with classMatches deciding whether a name or atom means a given class. The
// exported calls work on the list under state.lock, and findClass relies on its caller holding it.
// Icons and cursors stand apart: their handles are computed from an id and touch no shared state.
struct BuiltInClass {
    const char* name;
    ATOM atom; // 0: take the next free one
    WNDPROC procedure;
    int windowExtraBytes;
};

// Dialog controls keep their text and id; nothing is drawn, so they need no procedure of
// their own.
const BuiltInClass builtInClasses[] = {
    {"#32770", 0x8002, DefDlgProcA, DLGWINDOWEXTRA},
    {"Button", 0, DefWindowProcA, 0},
    {"Static", 0, DefWindowProcA, 0},
    {"Edit", 0, DefWindowProcA, 0},
};

// Copies the class name and menu name, so the caller's strings may go once this returns. The
// result is the new atom, or 0 with the reason in the last error.
ATOM registerClass(const WNDCLASSA& request) {
    // A name below 0x10000 is a number, not a pointer, so it cannot be copied as text. A negative
    // window extra size would turn huge when addWindow casts it to size_t.
    if (request.lpszClassName == nullptr || IS_INTRESOURCE(request.lpszClassName) ||
        request.lpfnWndProc == nullptr || request.cbWndExtra < 0 || request.cbClsExtra < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    UserState& state = userState();
    Lock guard(state.lock);
    // Only a second class of the same module is a duplicate, compared without case. Two modules
    // may use one name, and a module may reuse the name of a built-in class.
    for (const auto& existing : state.classes) {
        if (!existing->builtIn && existing->module == request.hInstance &&
            equalNoCase(existing->name, request.lpszClassName)) {
            SetLastError(ERROR_CLASS_ALREADY_EXISTS);
            return 0;
        }
    }
    auto windowClass = std::make_shared<WindowClass>();
    windowClass->name = request.lpszClassName;
    windowClass->atom = state.nextAtom++;
    windowClass->module = request.hInstance;
    windowClass->style = request.style;
    windowClass->procedure = request.lpfnWndProc;
    windowClass->classExtraBytes = request.cbClsExtra;
    windowClass->windowExtraBytes = request.cbWndExtra;
    windowClass->icon = request.hIcon;
    windowClass->cursor = request.hCursor;
    windowClass->background = request.hbrBackground;
    // A std::string cannot hold a null pointer, so this flag lets GetClassInfoA give back null
    // rather than an empty text.
    windowClass->hasMenuName = request.lpszMenuName != nullptr;
    if (windowClass->hasMenuName) {
        windowClass->menuName = request.lpszMenuName;
    }
    state.classes.push_back(windowClass);
    return windowClass->atom;
}

// Standard icons and cursors exist; their handles are only ever handed back.
HANDLE standardResource(HINSTANCE module, LPCSTR name, WORD first, WORD last) {
    if (module != nullptr || !IS_INTRESOURCE(name)) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return nullptr;
    }
    WORD id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
    if (id < first || id > last) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    // The offset keeps the handle non-null and above the 16-bit ids: 32513 (0x7F01) becomes
    // 0x17F01.
    return reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(0x00010000 + id));
}

} // namespace

// A value below 0x10000 is compared as an atom: MAKEINTATOM(0x8002) matches the "#32770" class.
// Anything else is read as text and compared without case.
bool classMatches(const WindowClass& windowClass, LPCSTR nameOrAtom) {
    if (IS_INTRESOURCE(nameOrAtom)) {
        return windowClass.atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(nameOrAtom));
    }
    return equalNoCase(windowClass.name, nameOrAtom);
}

// The module's own classes are searched before the built-in ones, so a module that registers
// "Button" gets its own class while other modules still get the built-in one.
std::shared_ptr<WindowClass> findClass(UserState& state, LPCSTR name, HINSTANCE module) {
    if (name == nullptr) {
        return nullptr;
    }
    for (const auto& windowClass : state.classes) {
        if (!windowClass->builtIn && windowClass->module == module &&
            classMatches(*windowClass, name)) {
            return windowClass;
        }
    }
    for (const auto& windowClass : state.classes) {
        if (windowClass->builtIn && classMatches(*windowClass, name)) {
            return windowClass;
        }
    }
    return nullptr;
}

void addBuiltInClasses(UserState& state) {
    for (const BuiltInClass& builtIn : builtInClasses) {
        auto windowClass = std::make_shared<WindowClass>();
        windowClass->name = builtIn.name;
        // nextAtom advances only for entries without a fixed atom.
        windowClass->atom = builtIn.atom != 0 ? builtIn.atom : state.nextAtom++;
        windowClass->builtIn = true;
        windowClass->procedure = builtIn.procedure;
        windowClass->windowExtraBytes = builtIn.windowExtraBytes;
        state.classes.push_back(windowClass);
    }
}

} // namespace kvr_win32

using namespace kvr_win32;

ATOM WINAPI RegisterClassA(const WNDCLASSA* windowClass) {
    if (windowClass == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return registerClass(*windowClass);
}

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* windowClass) {
    if (windowClass == nullptr || windowClass->cbSize != sizeof(WNDCLASSEXA)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const WNDCLASSEXA& c = *windowClass;
    // The braces fill WNDCLASSA by position, so this list must follow its field order. hIconSm has
    // no field there and is dropped.
    return registerClass({c.style, c.lpfnWndProc, c.cbClsExtra, c.cbWndExtra, c.hInstance, c.hIcon,
                          c.hCursor, c.hbrBackground, c.lpszMenuName, c.lpszClassName});
}

BOOL WINAPI GetClassInfoA(HINSTANCE module, LPCSTR className, LPWNDCLASSA description) {
    UserState& state = userState();
    Lock guard(state.lock);
    std::shared_ptr<WindowClass> windowClass = findClass(state, className, module);
    if (windowClass == nullptr || description == nullptr) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    *description = {windowClass->style,
                    windowClass->procedure,
                    windowClass->classExtraBytes,
                    windowClass->windowExtraBytes,
                    windowClass->module,
                    windowClass->icon,
                    windowClass->cursor,
                    windowClass->background,
                    windowClass->hasMenuName ? windowClass->menuName.c_str() : nullptr,
                    className};
    return TRUE;
}

BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE module) {
    UserState& state = userState();
    Lock guard(state.lock);
    for (auto it = state.classes.begin(); it != state.classes.end(); ++it) {
        const WindowClass& windowClass = **it;
        if (windowClass.builtIn || windowClass.module != module ||
            !classMatches(windowClass, className)) {
            continue;
        }
        // addWindow raises this count and forgetWindow lowers it, so a class stays findable while
        // it has windows.
        if (windowClass.windowCount > 0) {
            SetLastError(ERROR_CLASS_HAS_WINDOWS);
            return FALSE;
        }
        // The erase invalidates the iterator, so the loop must be left at once.
        state.classes.erase(it);
        return TRUE;
    }
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
}

HICON WINAPI LoadIconA(HINSTANCE module, LPCSTR iconName) {
    return static_cast<HICON>(standardResource(module, iconName, 32512, 32518));
}

HCURSOR WINAPI LoadCursorA(HINSTANCE module, LPCSTR cursorName) {
    return static_cast<HCURSOR>(standardResource(module, cursorName, 32512, 32651));
}
