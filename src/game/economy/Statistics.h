/*
 * Plain value types for output figures, and a running average that keeps only a sum and a count.
 */
#pragma once

#include <string>

namespace zt {

struct OutputData {
    float Revenue = 0;
    float Power = 0;
};

// A running average.
template <class T>
class Entry {
public:
    Entry() = default;
    explicit Entry(T value) { AddData(value); }

    void AddData(T value) {
        _value += value;
        ++_quantity;
    }
    // Needs at least one AddData first, since it divides by the count. Values 2 and 4 give 6 / 2 =
    // 3.
    T GetAverageValue() const { return _value / static_cast<T>(_quantity); }

private:
    T _value{};
    int _quantity = 0;
};

using MoneyEntry = Entry<float>;
using PowerEntry = Entry<float>;

struct SecondData {
    MoneyEntry Money;
    PowerEntry Power;
};

struct IdleNumber {
    IdleNumber() = default;
    explicit IdleNumber(float) {}
    std::string ToString() const { return "IdleNumber"; }

    float m_baseNumber = 0;
    int m_Exponent = 0;
};

} // namespace zt
