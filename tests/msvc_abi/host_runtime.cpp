// The host's entry, output and the memory functions the compiler may call.
#include "tests/msvc_abi/host_runtime.h"

#include "platform/win32.h"

namespace {

int g_checks = 0;
int g_failures = 0;

} // namespace

// The compiler may call these for copies and clears; there is no C runtime to give them.
extern "C" void* memset(void* target, int value, size_t size) {
    unsigned char* bytes = static_cast<unsigned char*>(target);
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<unsigned char>(value);
    }
    return target;
}

extern "C" void* memcpy(void* target, const void* source, size_t size) {
    unsigned char* to = static_cast<unsigned char*>(target);
    const unsigned char* from = static_cast<const unsigned char*>(source);
    for (size_t i = 0; i < size; ++i) {
        to[i] = from[i];
    }
    return target;
}

// The compiler calls this before a frame larger than a page, with the frame's size in EAX: it
// touches each page below the stack pointer in turn, so the stack grows page by page, and
// returns with the stack pointer EAX bytes below where the caller had it.
asm(".globl __chkstk\n"
    "__chkstk:\n"
    "    pushl %ecx\n"
    "    leal 8(%esp), %ecx\n" // the caller's stack pointer
    "1:  cmpl $0x1000, %eax\n"
    "    jb 2f\n"
    "    subl $0x1000, %ecx\n"
    "    testl %ecx, (%ecx)\n"
    "    subl $0x1000, %eax\n"
    "    jmp 1b\n"
    "2:  subl %eax, %ecx\n"
    "    testl %ecx, (%ecx)\n"
    "    movl %esp, %eax\n" // the saved ECX, the return address above it
    "    movl %ecx, %esp\n"
    "    movl (%eax), %ecx\n"
    "    pushl 4(%eax)\n"
    "    ret\n");

// Floating point is used: the linker looks for this marker.
extern "C" int _fltused = 0;

void print(const char* text) {
    DWORD length = 0;
    while (text[length] != 0) {
        ++length;
    }
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, length, &written, nullptr);
}

void printNumber(uint32_t value) {
    char digits[16];
    int at = sizeof(digits) - 1;
    digits[at] = 0;
    do {
        digits[--at] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    print(digits + at);
}

void check(bool passed, const char* what, uint32_t seen, uint32_t expected) {
    ++g_checks;
    if (passed) {
        return;
    }
    ++g_failures;
    print("FAILED: ");
    print(what);
    print(": saw ");
    printNumber(seen);
    print(", expected ");
    printNumber(expected);
    print("\n");
}

void checkEqual(const char* what, uint32_t seen, uint32_t expected) {
    check(seen == expected, what, seen, expected);
}

int failures() {
    return g_failures;
}

bool textsEqual(const char* left, const char* right) {
    while (*left != 0 && *left == *right) {
        ++left;
        ++right;
    }
    return *left == *right;
}

// Each plug-in's checks (one file each).
void checkFreshdev();
void checkLegacydev();
void checkSkarn();

extern "C" void __stdcall hostMain() {
    checkFreshdev();
    checkLegacydev();
    checkSkarn();
    printNumber(static_cast<uint32_t>(g_checks - g_failures));
    print(" passed, ");
    printNumber(static_cast<uint32_t>(g_failures));
    print(" failed\n");
    ExitProcess(g_failures == 0 ? 0 : 1);
}
