#pragma once

#include <vector>

#include "base/BigDouble.h"

namespace zt {

class TreeGenerator;

// How far the bar of a goals menu reaches along its reward tree: over the nodes that a balance has reached, and the
// covered share of the stretch to the next one.
class GoalsBar {
public:
    // A two-sided tree has one bar for each side.
    enum class Side { Whole, Positive, Negative };

    GoalsBar() = default;
    // The costs may repeat and come in any order. The distances are in interface units.
    GoalsBar(const std::vector<BigDouble>& costs, float firstNodeDistance, float spacing, Side side = Side::Whole);
    // With the tree's own costs and distances.
    explicit GoalsBar(const TreeGenerator& tree, Side side = Side::Whole);

    // Of the nodes that the upgrade registry knows.
    static std::vector<BigDouble> CostsOf(const TreeGenerator& tree);

    // The bar's length. On the negative side it grows as the balance falls.
    float Fill(BigDouble balance) const;

private:
    // Ascending, with 0; those of the negative side without their sign.
    std::vector<BigDouble> _costsList;
    float _firstNodeDistance = 0;
    float _spacing = 0;
    int _sign = 1;
};

} // namespace zt
