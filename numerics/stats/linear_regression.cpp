/*
 * Fits a least-squares line from the sums of x, x², y and xy, gathered in one pass.
 */
#include "numerics/stats/linear_regression.h"

#include <stdexcept>

namespace norva {
namespace data {

void linear_regression(doubleVector const& x, doubleVector const& y, double& a, double& b)
{
    if (x.size() != y.size())
        throw std::domain_error("Sizes of vectors have to be equal.");
    double n = x.size();
    double sx = 0, sxx = 0, sy = 0, sxy = 0;
    for (unsigned i = 0; i < x.size(); ++i) {
        sx += x[i];
        sxx += x[i] * x[i];
        sy += y[i];
        sxy += x[i] * y[i];
    }
    // For x = 1,2,3 and y = 2,4,6 the sums are 6, 14, 12 and 28, giving a = 0/6 = 0 and b = −12/−6
    // = 2.
    a = (sy * sxx - sxy * sx) / (n * sxx - sx * sx);
    b = (sy * sx - n * sxy) / (sx * sx - n * sxx);
}

void linear_regression(doubleVector const& y, double& a, double& b)
{
    doubleVector x(y.size());
    x.ramp();
    linear_regression(x + 1.0, y, a, b);
}

} // namespace data
} // namespace norva
