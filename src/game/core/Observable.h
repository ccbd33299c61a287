#pragma once

#include "engine/Prelude.h"

namespace zt {

// A value that tells its listeners when it really changes.
template <class T>
class Observable {
public:
    Observable() = default;
    explicit Observable(T initialValue) : m_value(std::move(initialValue)) {}

    const T& Value() const { return m_value; }

    void Set(T value) {
        if (IsSame(m_value, value)) return;
        T previous = std::exchange(m_value, value);
        ChangedWithVariables.Raise(previous, value);
        ChangedWithoutVariables.Raise();
        // A listener above may have set it again; these hear the latest value.
        Changed.Raise(T(m_value));
    }

    // Stores the value and tells nobody; for loading.
    void Reset(T value) { m_value = std::move(value); }

    // As a field of a template or an asset, it is given its first value.
    void Read(const Reader& reader) { ReadValue(reader, m_value); }

    // Raised in this order. The first has the previous and the new value.
    Event<T, T> ChangedWithVariables;
    Event<> ChangedWithoutVariables;
    Event<T> Changed;

private:
    // Unlike ==, a NaN equals a NaN.
    static bool IsSame(const T& a, const T& b) {
        if constexpr (requires { a.Equals(b); }) {
            return a.Equals(b);
        } else if constexpr (std::is_floating_point_v<T>) {
            return a == b || (a != a && b != b);
        } else {
            return a == b;
        }
    }

    T m_value{};
};

} // namespace zt
