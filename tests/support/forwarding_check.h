// Checks that a forwarded operation reaches its like-named library function with the host's
// arguments unchanged and returns the library's result unchanged, for any operation signature.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <type_traits>

#include "contract/interface/device_plugin.h"
#include "tests/support/library_control.h"

namespace forwarding {

// Distinct arguments: integers small enough for a port, pointers into a scratch area that the
// library never writes (the stand-in only logs them).
alignas(8) inline char gScratch[64 * 16];

// An integer mixes operation and position, so swapped neighbours or a mixed-up operation show. A
// pointer depends on the position alone, 16 bytes apart, which keeps it inside gScratch for
// positions 0 to 63.
template <typename T> T distinctArgument(int operation, int position) {
    if constexpr (std::is_pointer_v<T>) {
        return reinterpret_cast<T>(reinterpret_cast<uintptr_t>(gScratch + 16 * position));
    } else if constexpr (std::is_floating_point_v<T>) {
        // Operation 3, position 2 gives 5.5; the half would be lost if the value passed through an
        // integer type on the way.
        return T(operation) + T(position) + T(0.5);
    } else {
        // Operation 3, position 2 gives 303. The added 1 keeps operation 0, position 0 from giving
        // zero, which could pass for an argument that was never filled in.
        return T(operation) * 100 + T(position) + 1;
    }
}

template <typename T>
void expectLogged(const LibraryControl& library, int call, int position, T value,
                  const char* function) {
    if constexpr (std::is_pointer_v<T>) {
        EXPECT_EQ(library.callArg(call, position), (long long)reinterpret_cast<uintptr_t>(value))
            << function << " argument " << position;
    } else if constexpr (std::is_floating_point_v<T>) {
        // Exact comparison holds because a float widens to double without rounding.
        EXPECT_EQ(library.callArgReal(call, position), double(value))
            << function << " argument " << position;
    } else {
        EXPECT_EQ(library.callArg(call, position), (long long)value)
            << function << " argument " << position;
    }
}

template <typename Operation> struct OperationTraits;
// Matches only non-const members of DevicePlugin; the primary template has no body, so other types
// fail to compile.
template <typename R, typename... A> struct OperationTraits<R (DevicePlugin::*)(A...)> {
    using Result = R;
    using Arguments = std::tuple<A...>;
};

template <auto Operation, size_t... I>
void checkForwarded(DevicePlugin& plugin, const LibraryControl& library, const char* function,
                    int operation, std::index_sequence<I...>) {
    using Traits = OperationTraits<decltype(Operation)>;
    using Result = typename Traits::Result;
    typename Traits::Arguments arguments{
        distinctArgument<std::tuple_element_t<I, typename Traits::Arguments>>(operation, I)...};

    // The result is scripted before the call so that the comparison below has a known value.
    // Result must be an arithmetic type: a void operation cannot declare this variable.
    Result scripted;
    if constexpr (std::is_floating_point_v<Result>) {
        scripted = Result(operation) + Result(0.25);
        ASSERT_TRUE(library.setRealResult(function, scripted)) << function;
    } else {
        scripted = Result(7000) + Result(operation);
        ASSERT_TRUE(library.setResult(function, (long long)scripted)) << function;
    }
    // Taken just before the call, this count is also the index the new entry will get, as the log
    // counts from zero: with 4 calls logged, the forwarded one is entry 4 and the count becomes 5.
    const int callsBefore = library.callCount();

    Result result = (plugin.*Operation)(std::get<I>(arguments)...);

    EXPECT_EQ(result, scripted) << function;
    ASSERT_EQ(library.callCount(), callsBefore + 1) << function << " made other calls";
    const int call = library.findLastCall(function);
    // An older call of the same function would be found at a lower index, so equality shows that
    // the one new call is this function's. It must hold before the arguments at that index are
    // read.
    ASSERT_EQ(call, callsBefore) << function << " did not reach " << library.name;
    EXPECT_EQ(library.callArgCount(call), int(sizeof...(I))) << function;
    (expectLogged(library, call, int(I), std::get<I>(arguments), function), ...);
}

template <auto Operation>
void checkForwarded(DevicePlugin& plugin, const LibraryControl& library, const char* function,
                    int operation) {
    using Arguments = typename OperationTraits<decltype(Operation)>::Arguments;
    checkForwarded<Operation>(plugin, library, function, operation,
                              std::make_index_sequence<std::tuple_size_v<Arguments>>{});
}

// The check pointer has the same type whatever the operation's signature, because the
// four-argument checkForwarded takes the operation as a template argument; one table can thus hold
// them all.
struct ForwardCase {
    const char* function;
    const LibraryControl* library;
    void (*check)(DevicePlugin&, const LibraryControl&, const char*, int);
};

} // namespace forwarding
