#include "tests/msvc_abi/position_calls.h"

#include "tests/msvc_abi/host_runtime.h"

namespace {

typedef void* Function;

// The object's first pointer is read as its vtable pointer; `position` counts function pointers,
// not bytes.
Function positionOf(void* object, int position) {
    Function* vtable = *static_cast<Function**>(object);
    return vtable[position];
}

template <typename Result>
Result callWith(Function function, void* object, const Word* w, int count) {
    // With thiscall the callee pops its arguments, so `count` must equal the operation's real
    // number of argument words or the stack pointer is off after the call. `Result` decides
    // whether the answer is read as a word or as a float.
    typedef Result(__attribute__((thiscall)) * Call0)(void*);
    typedef Result(__attribute__((thiscall)) * Call1)(void*, Word);
    typedef Result(__attribute__((thiscall)) * Call2)(void*, Word, Word);
    typedef Result(__attribute__((thiscall)) * Call3)(void*, Word, Word, Word);
    typedef Result(__attribute__((thiscall)) * Call4)(void*, Word, Word, Word, Word);
    typedef Result(__attribute__((thiscall)) * Call5)(void*, Word, Word, Word, Word, Word);
    typedef Result(__attribute__((thiscall)) * Call6)(void*, Word, Word, Word, Word, Word, Word);
    switch (count) {
    case 0:
        return reinterpret_cast<Call0>(function)(object);
    case 1:
        return reinterpret_cast<Call1>(function)(object, w[0]);
    case 2:
        return reinterpret_cast<Call2>(function)(object, w[0], w[1]);
    case 3:
        return reinterpret_cast<Call3>(function)(object, w[0], w[1], w[2]);
    case 4:
        return reinterpret_cast<Call4>(function)(object, w[0], w[1], w[2], w[3]);
    case 5:
        return reinterpret_cast<Call5>(function)(object, w[0], w[1], w[2], w[3], w[4]);
    // Every count outside 0 to 5 lands here and reads six words from `w`.
    default:
        return reinterpret_cast<Call6>(function)(object, w[0], w[1], w[2], w[3], w[4], w[5]);
    }
}

void checkWhatArrived(const PositionCall& row, int callsBefore) {
    const StandinControl& library = *row.library;
    const int call = library.findLastCall(row.function);
    // Log indexes start at 0, so with 12 calls logged before the row, index 11 is an earlier row's
    // call and 12 or more is this one's.
    check(call >= callsBefore, row.function, static_cast<Word>(call),
          static_cast<Word>(callsBefore));
    if (call < callsBefore) {
        return;
    }
    checkEqual(row.function, static_cast<Word>(library.callArgCount(call)),
               static_cast<Word>(row.sentCount));
    for (int arg = 0; arg < row.sentCount; ++arg) {
        if (row.sent[arg] == kNotCompared) {
            continue;
        }
        const long long seen = library.callArg(call, arg);
        check(seen == row.sent[arg], row.function, static_cast<Word>(seen),
              static_cast<Word>(row.sent[arg]));
    }
}

} // namespace

Word callPosition(void* object, int position, const Word* words, int count) {
    return callWith<Word>(positionOf(object, position), object, words, count);
}

float callPositionForFloat(void* object, int position, const Word* words, int count) {
    return callWith<float>(positionOf(object, position), object, words, count);
}

void checkPositionCalls(void* object, const PositionCall* rows, int count,
                        const StandinControl* libraries, int libraryCount) {
    // Holds one count per library, so `libraryCount` may be at most 4.
    int callsBefore[4] = {};
    for (int i = 0; i < count; ++i) {
        const PositionCall& row = rows[i];
        const int failuresBefore = failures();
        for (int l = 0; l < libraryCount; ++l) {
            callsBefore[l] = libraries[l].callCount();
        }
        if (row.library != nullptr) {
            row.library->setResult(row.function, row.answer);
        }
        const Word result = callPosition(object, row.position, row.words, row.wordCount);
        checkEqual(row.function, result, row.result);
        // Libraries are matched by the address of their name, not its text, so a row's control and
        // its entry in `libraries` must share one name pointer, as copies of a control do.
        for (int l = 0; l < libraryCount; ++l) {
            if (row.library == nullptr) {
                checkEqual(row.function, static_cast<Word>(libraries[l].callCount()),
                           static_cast<Word>(callsBefore[l]));
            } else if (libraries[l].name == row.library->name) {
                checkWhatArrived(row, callsBefore[l]);
            }
        }
        if (failures() != failuresBefore) {
            print("  at position ");
            printNumber(static_cast<Word>(row.position));
            print("\n");
        }
    }
}
