#pragma once

#include <memory>

namespace desktop {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const {
        release(handle);
    }
};

/// Owns an object of a C library, which `release` gives back.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

} // namespace desktop
