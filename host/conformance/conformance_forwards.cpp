// Every operation that a recorder plug-in forwards unchanged must reach its like-named library
// function with the host's arguments and return the library's result, with no other call. The
// rows are the contract's list of forwarded functions; each is checked in the stand-in library
// of its kind that the plug-in started, so a plug-in on other libraries is not checked here.
#include <cstdint>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

#include "contract/interface/device_plugin.h"
#include "contract/interface/forwarded_calls.h"
#include "host/conformance/conformance_probe.h"

namespace {

// Which library a row's function lives in.
enum class RowLibrary {
    Play,   // either playback library
    Net,    // either network library
    NewNet, // the new-generation network library alone
};

const char kNewNetLibrary[] = "TavNetSdk";

// Distinct arguments: small integers, pointers into a scratch area that a scripted library
// never writes (it only logs them).
alignas(8) char gScratch[64 * 16];

template <typename T> T distinctArgument(int row, int position) {
    if constexpr (std::is_pointer_v<T>) {
        return reinterpret_cast<T>(reinterpret_cast<uintptr_t>(gScratch + 16 * position));
    } else if constexpr (std::is_floating_point_v<T>) {
        return T(row) + T(position) + T(0.5);
    } else {
        return T(row) * 100 + T(position) + 1;
    }
}

template <typename T>
bool loggedAs(const StandinLibrary& library, int call, int position, T value) {
    if constexpr (std::is_pointer_v<T>) {
        return library.callArg(call, position) == (long long)reinterpret_cast<uintptr_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return library.callArgReal != nullptr &&
               library.callArgReal(call, position) == double(value);
    } else {
        return library.callArg(call, position) == (long long)value;
    }
}

template <typename Operation> struct OperationTraits;
template <typename R, typename... A> struct OperationTraits<R (DevicePlugin::*)(A...)> {
    using Result = R;
    using Arguments = std::tuple<A...>;
};

// The arguments the library logged that differ from the host's, as "argument 2, argument 3".
template <typename Arguments, size_t... I>
std::string
differingArguments([[maybe_unused]] const StandinLibrary& library, [[maybe_unused]] int call,
                   [[maybe_unused]] const Arguments& arguments, std::index_sequence<I...>) {
    std::string text;
    ((text += loggedAs(library, call, int(I), std::get<I>(arguments))
                  ? ""
                  : (text.empty() ? "" : ", ") + std::string("argument ") + std::to_string(I)),
     ...);
    return text;
}

struct Forwarded {
    std::string answer;
    std::string expected;
    std::string fault; // empty when the forward is exact
};

// The library's call of `function` among `calls`, or -1.
int callOf(const std::vector<LoggedCall>& calls, const StandinLibrary& library,
           const char* function) {
    for (const LoggedCall& call : calls) {
        if (call.library == &library && call.function == function) {
            return call.index;
        }
    }
    return -1;
}

template <auto Operation, size_t... I>
Forwarded forwardOnce(DevicePlugin& plugin, const StandinLibrary& library, const char* function,
                      int row, std::index_sequence<I...> positions) {
    using Traits = OperationTraits<decltype(Operation)>;
    using Result = typename Traits::Result;
    const typename Traits::Arguments arguments{
        distinctArgument<std::tuple_element_t<I, typename Traits::Arguments>>(row, I)...};
    Result scripted;
    if constexpr (std::is_floating_point_v<Result>) {
        scripted = Result(row) + Result(0.25);
        library.setRealResult(function, double(scripted));
    } else {
        scripted = Result(7000) + Result(row);
        library.setResult(function, (long long)scripted);
    }
    const CallWindow window;
    const Result result = (plugin.*Operation)(std::get<I>(arguments)...);
    const std::vector<LoggedCall> calls = window.calls();

    Forwarded forwarded{answerText(double(result)) + ", " + callsText(calls),
                        answerText(double(scripted)) + ", " + function + " (" + library.name + ")",
                        ""};
    const int call = callOf(calls, library, function);
    if (call < 0) {
        forwarded.fault = std::string("does not reach ") + function;
    } else if (calls.size() != 1) {
        forwarded.fault = "makes other library calls too";
    } else if (library.callArgCount(call) != int(sizeof...(I))) {
        forwarded.fault = "hands on " + std::to_string(library.callArgCount(call)) +
                          " arguments, not " + std::to_string(sizeof...(I));
    } else if (result != scripted) {
        forwarded.fault = "does not return the library's result";
    } else {
        const std::string differing = differingArguments(library, call, arguments, positions);
        if (!differing.empty()) {
            forwarded.fault = "changes " + differing;
        }
    }
    return forwarded;
}

template <auto Operation>
Forwarded forward(DevicePlugin& plugin, const StandinLibrary& library, const char* function,
                  int row) {
    using Arguments = typename OperationTraits<decltype(Operation)>::Arguments;
    return forwardOnce<Operation>(plugin, library, function, row,
                                  std::make_index_sequence<std::tuple_size_v<Arguments>>{});
}

struct ForwardRow {
    const char* function;
    RowLibrary library;
    Forwarded (*forward)(DevicePlugin&, const StandinLibrary&, const char*, int);
};

#define KVR_FORWARD_ROW(kind, name) {#name, kind, forward<&DevicePlugin::Quorvin_##name>},
#define KVR_PLAY_FORWARD_ROW(result, name, params, args) KVR_FORWARD_ROW(RowLibrary::Play, name)
#define KVR_NET_FORWARD_ROW(result, name, params, args) KVR_FORWARD_ROW(RowLibrary::Net, name)
#define KVR_NEW_NET_FORWARD_ROW(result, name, params, args)                                        \
    KVR_FORWARD_ROW(RowLibrary::NewNet, name)

const ForwardRow kForwardRows[] = {KVR_PLAY_FORWARDED_CALLS(KVR_PLAY_FORWARD_ROW)
                                       KVR_NET_FORWARDED_CALLS(KVR_NET_FORWARD_ROW)
                                           TAV_NET_FORWARDED_CALLS(KVR_NEW_NET_FORWARD_ROW)};

// The stand-in library the row is checked in, or nullptr with the reason.
const StandinLibrary* libraryFor(const ProbeContext& context, RowLibrary which,
                                 std::string* reason) {
    const StandinLibrary* library =
        context.started(which == RowLibrary::Play ? LibraryKind::Play : LibraryKind::Net);
    if (library == nullptr) {
        *reason = which == RowLibrary::Play ? "it started no playback stand-in library"
                                            : "it started no network stand-in library";
    } else if (which == RowLibrary::NewNet && std::strcmp(library->name, kNewNetLibrary) != 0) {
        *reason =
            std::string("a function of ") + kNewNetLibrary + " alone; it sits on " + library->name;
        library = nullptr;
    }
    return library;
}

std::vector<ProbeResult> checkForward(const Probe& probe, ProbeContext& context,
                                      const ForwardRow& row, int number) {
    std::string reason;
    DevicePlugin* plugin = context.object(&reason);
    if (plugin == nullptr) {
        return {probeResult(probe, Verdict::NotChecked, "", "", "no object: " + reason)};
    }
    const StandinLibrary* library = libraryFor(context, row.library, &reason);
    if (library == nullptr) {
        return {probeResult(probe, Verdict::NotChecked, "", "", reason)};
    }
    const Forwarded forwarded = row.forward(*plugin, *library, row.function, number);
    return {
        probeResult(probe, forwarded.fault.empty() ? Verdict::Pass : Verdict::Fail,
                    forwarded.answer, forwarded.expected,
                    forwarded.fault.empty() ? "reaches the library unchanged" : forwarded.fault)};
}

} // namespace

void addForwardProbes(std::vector<Probe>* probes) {
    int number = 0;
    for (const ForwardRow& row : kForwardRows) {
        ++number;
        probes->push_back({"forward", std::string("Quorvin_") + row.function,
                           [&row, number](const Probe& probe, ProbeContext& context) {
                               return checkForward(probe, context, row, number);
                           }});
    }
}
