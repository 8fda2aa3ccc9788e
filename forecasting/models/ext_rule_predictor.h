#pragma once

// The external-program model for rule learners: the data file holds the
// window width v + 1 on its first line, then every window of v + 1
// consecutive known values on a line of its own; the program gets "8" as a
// third argument. Training throws std::logic_error "No data to return."
// when there are not more than v known values.

#include "forecasting/models/file_predictor.h"
#include "numerics/linalg/double_matrix.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace norva {
namespace data {

class ExtRulePredictor : public FilePredictor {
public:
    ExtRulePredictor(const std::string& program, unsigned v,
                     const std::string& folder = std::string());
    using FilePredictor::operator=;

    // getCmdLine() of the plain predictor followed by " 8".
    std::string getCmdLine() override;
    void saveData(std::ostream& os) override;
    // n - v rows, row r holding the values r ... r + v.
    virtual doubleMatrix getData();

    unsigned nColumns() const { return v + 1; }

protected:
    std::vector<std::string> arguments() override;

    unsigned v;
};

} // namespace data
} // namespace norva
