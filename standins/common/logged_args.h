// How a call's arguments enter the log: integers by value, pointers by address, float and
// double by value. A pointer to a plain number also tells how many bytes a script may write
// through it.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "standins/common/call_log.h"

template <typename T> LoggedArg loggedArg(T value) {
    LoggedArg arg;
    if constexpr (std::is_pointer_v<T>) {
        using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
        arg.kind = LoggedArg::Kind::Pointer;
        arg.integer = int64_t(reinterpret_cast<uintptr_t>(value));
        // char* arguments are texts or buffers of unstated size: never written.
        if constexpr (std::is_arithmetic_v<Target> && !std::is_same_v<Target, char> &&
                      !std::is_same_v<Target, unsigned char>) {
            arg.outCapacity = sizeof(Target);
        }
        arg.real = double(arg.integer);
    } else if constexpr (std::is_floating_point_v<T>) {
        arg.kind = LoggedArg::Kind::Real;
        arg.real = double(value);
        std::memcpy(&arg.integer, &arg.real, sizeof arg.integer);
    } else if constexpr (std::is_signed_v<T>) {
        arg.kind = LoggedArg::Kind::Signed;
        arg.integer = int64_t(value);
        arg.real = double(value);
    } else {
        arg.kind = LoggedArg::Kind::Unsigned;
        arg.integer = int64_t(uint64_t(value));
        arg.real = double(value);
    }
    return arg;
}

template <typename... T> std::vector<LoggedArg> loggedArgs(T... values) {
    return std::vector<LoggedArg>{loggedArg(values)...};
}
