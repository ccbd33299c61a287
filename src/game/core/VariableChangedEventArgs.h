/*
 * Carries a variable's value from before and after a change.
 */
#pragma once

namespace zt {

template <class T>
struct VariableChangedEventArgs {
    T PreviousValue{};
    T NewValue{};
};

} // namespace zt
