// One object of a stand-in library, made on first use and freed when the library unloads.
//
// Define the owner at namespace scope, not as a function's static: then the object goes with the
// library's own static objects, at dlclose or FreeLibrary, and at process exit in the loader's
// order, after the libraries that use this one, which may still call in from their destructors.
#pragma once

#include <mutex>

template <typename T> class UnloadOwned {
public:
    constexpr UnloadOwned() = default;
    ~UnloadOwned() {
        delete object_;
        object_ = nullptr;
    }
    UnloadOwned(const UnloadOwned&) = delete;
    UnloadOwned& operator=(const UnloadOwned&) = delete;

    // `make` runs once, for the first caller; every other caller waits for it.
    template <typename Make> T& get(Make make) {
        std::call_once(made_, [&] { object_ = make(); });
        return *object_;
    }
    T& get() {
        return get([] { return new T; });
    }

private:
    std::once_flag made_;
    T* object_ = nullptr;
};
