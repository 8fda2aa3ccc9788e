#pragma once

#include "fuzzy/sets/fuzzy_set.h"

// Fuzzy sets given by a formula over a one-dimensional universe. Parameters
// set from outside (setParams, as the rule-base file reader does) are
// checked: out of order, non-finite or, for the Gaussian, non-positive
// widths throw a new ESyntax "missing or bad parameter" and leave the set
// unchanged. The full constructors assert their parameters instead.
class CFuzzyParamSet : public CFuzzySet {
public:
    CFuzzyParamSet(double univLow, double univHigh);

    virtual int paramCnt() const { return 0; }
    // Copies paramCnt() parameters, in declaration order.
    virtual void getParams(double* out) const;
    virtual void setParams(const double* in);

    // Moving a bound maps every position parameter linearly onto the new
    // universe.
    void changeLowUniv(double x) override;
    void changeHighUniv(double x) override;

protected:
    virtual bool paramsInOrder(const double* in) const;
    virtual void assignParams(const double* in);
    // Maps the parameters from [a, b] onto [c, d].
    virtual void rescale(double a, double b, double c, double d);
};

class CFuzzyTriangSet : public CFuzzyParamSet {
public:
    CFuzzyTriangSet(double univLow, double univHigh);
    CFuzzyTriangSet(double leftSupp, double kernel, double rightSupp, double univLow,
                    double univHigh);

    // True when the parameters (in declaration order) are finite and ordered.
    static bool inOrder(const double* p);
    // True when the full constructor would accept p on [univLow, univHigh].
    static bool admissible(const double* p, double univLow, double univHigh);

    const char* getName() const override;
    int paramCnt() const override { return 3; }
    void getParams(double* out) const override;
    double getMembDeg(double* member) const override;
    CAlphaCut getACut(double alpha) const override;

    double m_leftSupp, m_kernel, m_rightSupp;

protected:
    bool paramsInOrder(const double* in) const override { return inOrder(in); }
    void assignParams(const double* in) override;
};

class CFuzzyTrapezoidSet : public CFuzzyParamSet {
public:
    CFuzzyTrapezoidSet(double univLow, double univHigh);
    CFuzzyTrapezoidSet(double leftSupp, double leftKernel, double rightKernel, double rightSupp,
                       double univLow, double univHigh);

    static bool inOrder(const double* p);
    static bool admissible(const double* p, double univLow, double univHigh);

    const char* getName() const override;
    int paramCnt() const override { return 4; }
    void getParams(double* out) const override;
    double getMembDeg(double* member) const override;
    CAlphaCut getACut(double alpha) const override;

    double m_leftSupp, m_leftKernel, m_rightKernel, m_rightSupp;

protected:
    bool paramsInOrder(const double* in) const override { return inOrder(in); }
    void assignParams(const double* in) override;
};

// Four quadratic arcs: from 0 at leftSupp through 0.5 at leftEquilib to 1 at
// leftKernel, and from 1 at rightKernel through 0.5 at rightEquilib to 0 at
// rightSupp.
class CFuzzyQuadraticSet : public CFuzzyParamSet {
public:
    CFuzzyQuadraticSet(double univLow, double univHigh);
    CFuzzyQuadraticSet(double leftSupp, double leftEquilib, double leftKernel, double rightKernel,
                       double rightEquilib, double rightSupp, double univLow, double univHigh);

    static bool inOrder(const double* p);
    // Callers that build a set from outside data (such as "about" a number)
    // test it with this before calling the full constructor.
    static bool admissible(const double* p, double univLow, double univHigh);

    const char* getName() const override;
    int paramCnt() const override { return 6; }
    void getParams(double* out) const override;
    double getMembDeg(double* member) const override;
    CAlphaCut getACut(double alpha) const override;

    double m_leftSupp, m_leftEquilib, m_leftKernel, m_rightKernel, m_rightEquilib, m_rightSupp;

protected:
    bool paramsInOrder(const double* in) const override { return inOrder(in); }
    void assignParams(const double* in) override;
};

// Gaussian sides around the kernel [leftKernel, rightKernel]:
// exp(-d^2 / width) at the distance d from the kernel.
class CFuzzyGaussianSet : public CFuzzyParamSet {
public:
    CFuzzyGaussianSet(double univLow, double univHigh);
    CFuzzyGaussianSet(double leftWidth, double leftKernel, double rightKernel, double rightWidth,
                      double univLow, double univHigh);

    // Finite parameters, positive widths, leftKernel <= rightKernel.
    static bool inOrder(const double* p);

    const char* getName() const override;
    int paramCnt() const override { return 4; }
    void getParams(double* out) const override;
    double getMembDeg(double* member) const override;
    CAlphaCut getACut(double alpha) const override;

    double m_leftWidth, m_leftKernel, m_rightKernel, m_rightWidth;

protected:
    bool paramsInOrder(const double* in) const override { return inOrder(in); }
    void assignParams(const double* in) override;
    void rescale(double a, double b, double c, double d) override;
};
