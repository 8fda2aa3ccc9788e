#pragma once

#include <cmath>

#include "fuzzy/base/fuzzy_assert.h"
#include "fuzzy/operators/set_oper.h"

// The scalar operators. The two-argument ones take degrees in [0, 1] (a NaN
// fails too); they are inline and final so that inner loops that hold a
// concrete operator call them without dispatch or allocation.

#define FUZZY_CHECK_DEGREES(a, b)                                                                  \
    FUZZY_ASSERT((a >= 0) && (a <= 1), "fuzzy/opers");                                             \
    FUZZY_ASSERT((b >= 0) && (b <= 1), "fuzzy/opers")

// 1 - x.
class CNegation final : public C1ArgOper {
public:
    using C1ArgOper::operator();
    double operator()(double x) const override { return 1 - x; }
};

// x raised to the power m_exponent ("very" 0.5 widens, "roughly" 2 narrows
// in the triangular description).
class CModifier final : public C1ArgOper {
public:
    explicit CModifier(double e) : m_exponent(e) { }
    using C1ArgOper::operator();
    double operator()(double x) const override { return std::pow(x, m_exponent); }

    double m_exponent;
};

// min(a, b). value() is the same without the check, for loops that have
// checked their degrees already (as the other operators' value()).
class CMinTNorm final : public C2ArgOper {
public:
    using C2ArgOper::operator();
    double operator()(double a, double b) const override
    {
        FUZZY_CHECK_DEGREES(a, b);
        return value(a, b);
    }
    static double value(double a, double b) { return a < b ? a : b; }
};

// max(a, b).
class CMaxTConorm final : public C2ArgOper {
public:
    using C2ArgOper::operator();
    double operator()(double a, double b) const override
    {
        FUZZY_CHECK_DEGREES(a, b);
        return a > b ? a : b;
    }
};

// a * b.
class CProductTNorm final : public C2ArgOper {
public:
    using C2ArgOper::operator();
    double operator()(double a, double b) const override
    {
        FUZZY_CHECK_DEGREES(a, b);
        return value(a, b);
    }
    static double value(double a, double b) { return a * b; }
};

// max(0, a + b - 1).
class CLukasiewiczTNorm final : public C2ArgOper {
public:
    using C2ArgOper::operator();
    double operator()(double a, double b) const override
    {
        FUZZY_CHECK_DEGREES(a, b);
        return value(a, b);
    }
    static double value(double a, double b)
    {
        const double v = a + b - 1;
        return v > 0 ? v : 0;
    }
};

// min(1, 1 - a + b).
class CLukasiewiczImplication final : public C2ArgOper {
public:
    using C2ArgOper::operator();
    double operator()(double a, double b) const override
    {
        FUZZY_CHECK_DEGREES(a, b);
        return value(a, b);
    }
    static double value(double a, double b)
    {
        const double v = b + (1 - a);
        return v < 1 ? v : 1;
    }
};

#undef FUZZY_CHECK_DEGREES
