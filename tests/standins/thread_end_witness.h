// Shows whether a call returned only after a library's thread had ended. The thread enlists
// from inside a delivery; as it ends, its thread-local witness holds it until the call has
// returned (or a bound has passed) and notes which came first. A call that returns while the
// thread still runs is caught every time; one that waits for the thread makes the witness
// wait out its bound, which only costs time.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

class ThreadEndWitness {
public:
    // On the library's thread.
    static void enlist() { thread_local Witness witness; }

    // On the test's thread, at once after the call.
    static void callReturned() {
        std::lock_guard<std::mutex> lock(state().mutex);
        state().returned = true;
        state().changed.notify_all();
    }

    // Waits for the witnessed thread to end; whether it ended before callReturned().
    static bool endedBeforeTheCallReturned() {
        std::unique_lock<std::mutex> lock(state().mutex);
        state().changed.wait(lock, [] { return state().ended; });
        return state().endedFirst;
    }

private:
    // Long enough that a call that does not wait for the thread returns first.
    static constexpr std::chrono::seconds kHold{3};

    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool returned = false;
        bool ended = false;
        bool endedFirst = false;
    };

    static State& state() {
        static State shared;
        return shared;
    }

    struct Witness {
        ~Witness() {
            std::unique_lock<std::mutex> lock(state().mutex);
            state().changed.wait_for(lock, kHold, [] { return state().returned; });
            state().endedFirst = !state().returned;
            state().ended = true;
            state().changed.notify_all();
        }
    };
};
