#pragma once

#include <string>
#include <utility>

#include "forecasting/series/predictor.h"
#include "numerics/core/yasper.h"

namespace norva {
namespace data {

// A base forecaster of the F-transform components, with the name that the
// variants built on it carry. Copies share the predictor.
struct ComponentPredictor {
    std::string name;
    yasper::ptr<Predictor> predictor;

    ComponentPredictor(yasper::ptr<Predictor> p, std::string n)
        : name(std::move(n)), predictor(std::move(p))
    {
    }
};

} // namespace data
} // namespace norva
