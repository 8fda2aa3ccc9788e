#pragma once

#include <typeinfo>
#include <vector>

#include "fuzzy/sets/discrete_set.h"

// The first n degrees of a one-dimensional set as one array: a plain set's
// own degrees, any other set's read through getMembDegI (with its index
// assertion) into a buffer. Internal to the defuzzification methods.
class SetDegrees {
public:
    SetDegrees(const CFuzzyDiscreteSet& set, int n)
    {
        if (typeid(set) == typeid(CFuzzyDiscreteSet) && set.m_membDeg != nullptr
            && set.m_universe->m_dim == 1 && set.m_membNum[0] >= n) {
            m_mu = set.m_membDeg;
            return;
        }
        m_buffer.resize(static_cast<size_t>(n > 0 ? n : 0));
        for (int i = 0; i < n; ++i)
            m_buffer[i] = set.getMembDegI(&i);
        m_mu = m_buffer.data();
    }
    SetDegrees(const SetDegrees&) = delete;
    SetDegrees& operator=(const SetDegrees&) = delete;

    const double* data() const { return m_mu; }
    double operator[](int i) const { return m_mu[i]; }

private:
    const double* m_mu;
    std::vector<double> m_buffer;
};

namespace shape_detail {

// The shape analysis over an array of n degrees (see set_shape.h).
bool isNonDecreasing(const double* mu, int from, int to);
bool isNonIncreasing(const double* mu, int from, int to);
bool isConstant(const double* mu, int from, int to);
int findFSTypeForSimpleDEE(const double* mu, int n, int sym, int& firstAbove, int& lastAbove,
                           int& firstMax, int& lastMax);
int findFSType(const double* mu, int n, int sym, int& firstAbove, int& lastAbove, int& firstMax,
               int& lastMax);
double CenterOfGravity(const double* mu, int n, int from, int to);
double MeanOfMaxima(const double* mu, double low, double high, int n);

} // namespace shape_detail
