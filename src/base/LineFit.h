#pragma once

#include <vector>

namespace zt {

// y = intercept + slope x
struct LineFit {
    double intercept = 0;
    double slope = 0;
};

// The least-squares line through the points (xs[i], ys[i]). Points that fix no slope give a level line at their mean.
LineFit FitLine(const std::vector<double>& xs, const std::vector<double>& ys);

} // namespace zt
