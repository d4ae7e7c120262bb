// Entries of the host-writable callback tables. Each is exactly one pointer wide, so the
// tables keep their word layout, but calling an entry the host has cleared runs the
// library's default instead of jumping to null, and reading through a cleared option
// pointer reads the library's own variable.
#pragma once

#include <type_traits>
#include <utility>

// A callback entry whose default is the function Def.
template <auto Def>
struct Dhook {
    using Fn = decltype(Def);
    static_assert(std::is_pointer_v<Fn> && std::is_function_v<std::remove_pointer_t<Fn>>,
                  "a callback entry defaults to a function");

    Fn fn = nullptr;

    Dhook& operator=(Fn f) {
        fn = f;
        return *this;
    }
    template <class... A>
    auto operator()(A&&... a) const {
        return (fn ? fn : Def)(std::forward<A>(a)...);
    }
    // Set means the host (or the library) stored a function; null is not set.
    explicit operator bool() const { return fn != nullptr; }
    static constexpr Fn fallback() { return Def; }
};

// An option pointer entry whose default target is the library variable *Def.
template <auto Def>
struct Dopt {
    using T = std::remove_pointer_t<decltype(Def)>;

    T* ptr = nullptr;

    Dopt& operator=(T* p) {
        ptr = p;
        return *this;
    }
    T* get() const { return ptr ? ptr : Def; }
    T& operator*() const { return *get(); }
    T* operator->() const { return get(); }
    static constexpr T* fallback() { return Def; }
};
