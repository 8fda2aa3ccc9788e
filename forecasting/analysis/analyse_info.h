#pragma once

#include <string>

#include "forecasting/series/predictor.h"
#include "numerics/core/yasper.h"

namespace norva {
namespace data {

// One variant of the analysis with its errors. Copies share the predictor.
struct AnalyseInfo {
    yasper::ptr<Predictor> predictor;
    std::string name;
    double validationError;
    double testingError;

    // testingError starts at +infinity.
    AnalyseInfo(yasper::ptr<Predictor> p, std::string n, double validation);
};

// Orders by validation error, smallest first. A NaN error ranks after every
// number, +infinity included, so sorting with this stays a valid ordering.
bool operator<(const AnalyseInfo& a, const AnalyseInfo& b);

// The same ranking on bare errors: true when error a ranks before error b.
bool error_ranks_before(double a, double b);

} // namespace data
} // namespace norva
