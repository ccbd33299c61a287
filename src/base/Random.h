#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/Algorithms.h"
#include "base/Geometry.h"

namespace zt {

// One seed gives one sequence on every platform, which the standard distributions do not promise. Not for secrets.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    uint64_t NextBits();
    // From 0 to below 1.
    float Value();
    double NextDouble();
    // From min to below max; min when there is nothing between them.
    int Range(int min, int max);
    float Range(float min, float max);
    Vec2 InsideUnitCircle();

    // Throws if there are no items.
    template <class T>
    T Pick(const std::vector<T>& items) {
        return At(items, Range(0, static_cast<int>(items.size())));
    }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (int count = static_cast<int>(items.size()); count > 1; --count) {
            std::swap(items[count - 1], items[Range(0, count)]);
        }
    }

private:
    uint64_t _state;
};

} // namespace zt
