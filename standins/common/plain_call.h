// Functions the stand-ins answer plainly: log the call, write what the script gives into
// pointer arguments to plain numbers, return the scripted result or the default answer.
#pragma once

#include <type_traits>
#include <vector>

#include "standins/common/library.h"
#include "standins/common/logged_args.h"

template <typename Result>
Result answerPlainCall(Library& library, const char* function, const std::vector<LoggedArg>& args) {
    Answer answer = beginCall(library, CallRecord{function, args, {}});
    answer.writeInto(args);
    if (answer.hasResult) {
        return answer.resultAs<Result>();
    }
    if constexpr (std::is_floating_point_v<Result>) {
        return Result(0);
    } else {
        return Result(defaultAnswer(library, function, args, std::is_same_v<Result, long>));
    }
}

// The scripted result, or what the world answers.
template <typename Result, typename WorldAnswer>
Result scriptedOr(const Answer& answer, WorldAnswer worldAnswer) {
    return answer.hasResult ? answer.resultAs<Result>() : Result(worldAnswer());
}

// One row of a function list (contract/interface/forwarded_calls.h) as a plainly answered function.
#define KVR_STANDIN_PLAIN_CALL(result, name, params, args)                                         \
    SDK_API result SDK_CALL name params {                                                          \
        return answerPlainCall<result>(standinLibrary(), #name, loggedArgs args);                  \
    }

// One row of a function list as the function's name, for Library's list of known functions.
#define KVR_STANDIN_FUNCTION_NAME(result, name, params, args) #name,
