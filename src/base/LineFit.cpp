#include "base/LineFit.h"

#include "base/Error.h"

namespace zt {

namespace {

// Summed relative to the first value, so that equal values give exactly that value and a level series no slope.
double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double value : values) sum += value - values[0];
    return values[0] + sum / static_cast<double>(values.size());
}

} // namespace

LineFit FitLine(const std::vector<double>& xs, const std::vector<double>& ys) {
    if (xs.size() != ys.size()) throw Error(ErrorKind::Argument, "A line fit needs as many x values as y values");
    if (xs.empty()) return {};

    double meanX = Mean(xs), meanY = Mean(ys);
    double covariance = 0, variance = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
        covariance += (xs[i] - meanX) * (ys[i] - meanY);
        variance += (xs[i] - meanX) * (xs[i] - meanX);
    }
    double slope = variance == 0 ? 0 : covariance / variance;
    return {meanY - slope * meanX, slope};
}

} // namespace zt
